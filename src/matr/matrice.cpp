#include "matr/matrice.h"

#include <cmath>
#include <cstdio>

// Gives m the shape l x c. A shape beyond the capacity is never written into:
// it is reported and m is left empty, so that a faulty caller cannot overrun.
static bool forme(matrice& m, int l, int c) {
    if (l < 0 || c < 0 || (long)l * c > MAXELEM) {
        printf("# Matrice trop grande (limite %d elements)\n", MAXELEM);
        m.nlig = m.ncol = 0;
        return false;
    }
    m.nlig = l;
    m.ncol = c;
    return true;
}

void transpose(const matrice& m, matrice& t) {
    if (!forme(t, m.ncol, m.nlig)) return;
    for (int i = 0; i < t.nlig; i++)
        for (int j = 0; j < t.ncol; j++) t.elem[i * t.ncol + j] = m.elem[j * m.ncol + i];
}

void addmatr(const matrice& a, const matrice& b, matrice& c) {
    if (!forme(c, a.nlig, a.ncol)) return;
    int k = a.nlig * a.ncol;
    for (int i = 0; i < k; i++) c.elem[i] = b.elem[i] + a.elem[i];
}

void psm(double x, const matrice& a, matrice& b) {
    if (!forme(b, a.nlig, a.ncol)) return;
    int k = a.nlig * a.ncol;
    for (int i = 0; i < k; i++) b.elem[i] = a.elem[i] * x;
}

double norme(const matrice& a) {
    double s = 0;
    int k = a.nlig * a.ncol;
    for (int i = 0; i < k; i++) s += a.elem[i] * a.elem[i];
    return sqrt(s);
}

void id(int n, matrice& m) {
    if (!forme(m, n, n)) return;
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) m.elem[i * n + j] = i == j ? 1.0 : 0.0;
}

void prodmatr(const matrice& a, const matrice& b, matrice& c) {
    int interne = a.ncol;
    if (a.ncol != b.nlig) {
        printf("prodmatr: incompatible size\n");
        // The entries mean nothing then; the sum stays within both operands.
        if (b.nlig < interne) interne = b.nlig;
    }
    if (!forme(c, a.nlig, b.ncol)) return;
    for (int i = 0; i < c.nlig; i++)
        for (int j = 0; j < c.ncol; j++) {
            double& e = c.elem[i * c.ncol + j];
            e = 0;
            for (int k = 0; k < interne; k++) e += b.elem[k * b.ncol + j] * a.elem[i * a.ncol + k];
        }
}

double normeligne(const matrice& a) {
    double m = 0;
    for (int i = 0; i < a.nlig; i++) {
        double s = 0;
        for (int j = 0; j < a.ncol; j++) s += fabs(a.elem[i * a.ncol + j]);
        if (s > m) m = s;
    }
    return m;
}

double normecolonne(const matrice& a) {
    double m = 0;
    for (int j = 0; j < a.ncol; j++) {
        double s = 0;
        for (int i = 0; i < a.nlig; i++) s += fabs(a.elem[i * a.ncol + j]);
        if (s > m) m = s;
    }
    return m;
}

// Work matrices of the inverse: 64 KB each, kept out of the stack.
static struct {
    matrice mi, mt, mp, mr, ms, mu, mv;
} inv;

int invpr(const matrice& a, matrice& x) {
    int n = a.nlig;
    id(n, inv.mi);
    double alpha = 1 / (normeligne(a) * normecolonne(a));
    transpose(a, inv.mt);
    psm(alpha, inv.mt, x);
    prodmatr(x, a, inv.mp);
    psm(-1.0, inv.mp, inv.mr);
    addmatr(inv.mi, inv.mr, inv.ms);  // S = I - X A
    int pass = 0;
    double courant = norme(inv.ms);
    for (;;) {
        if (!(norme(inv.ms) > 1e-7)) break;
        addmatr(inv.mi, inv.ms, inv.mu);
        prodmatr(inv.mu, x, inv.mv);
        psm(1.0, inv.mv, x);  // X = (2I - X A) X, through a copy
        prodmatr(x, a, inv.mp);
        psm(-1.0, inv.mp, inv.mr);
        addmatr(inv.mi, inv.mr, inv.ms);
        double precedent = courant;
        courant = norme(inv.ms);
        pass++;
        // Seven passes at least, then only while the residual strictly shrinks.
        if (pass > 6 && !(precedent > courant)) break;
    }
    return pass;
}

void inverse(const matrice& a, matrice& x) {
    if (a.nlig == 0 || a.ncol == 0 || a.nlig != a.ncol) {
        x.nlig = x.ncol = 0;
        printf("Matrice non inversible\n");
        return;
    }
    invpr(a, x);
}
