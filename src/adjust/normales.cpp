// Damped Gauss-Newton: each step solves the normal equations, damped by
// Levenberg-Marquardt until a step lowers the objective; the iteration ends
// when the undamped correction no longer moves a coordinate by 1e-7 m.
#include "adjust/normales.h"

#include <cmath>

#include "adjust/interruption.h"

int normales_creuses = -1;

namespace {

// Beyond this many unknown coordinates the sparse factorisation is the faster.
constexpr int SEUIL_CREUX = 150;
constexpr double AMORTI_MIN = 1e-6;  // below it the step is plain Gauss-Newton
constexpr double AMORTI_DEPART = 1e-4;
constexpr double AMORTI_MAX = 1e12;  // no step lowers the objective

modele_lin modele;
normales ne;

}  // namespace

void assemble(const modele_lin& m, normales& s) {
    s.b.setZero(s.u);
    if (s.creux) {
        s.termes.clear();
        for (int k = 0; k < s.u; k++) s.termes.emplace_back(k, k, 0.0);  // the diagonal is there
    } else {
        s.n.setZero(s.u, s.u);
    }
    for (int i = 0; i < m.nobs; i++) {
        const ligne_lin& r = m.ligne[i];
        if (r.exclue != DEDANS) continue;
        for (int j = 0; j < r.nc; j++) {
            double pa = r.p * r.a[j];
            s.b[r.col[j]] += pa * r.l;
            for (int k = 0; k < r.nc; k++) {
                if (s.creux) {
                    if (r.col[j] >= r.col[k])
                        s.termes.emplace_back(r.col[j], r.col[k], pa * r.a[k]);
                } else {
                    s.n(r.col[j], r.col[k]) += pa * r.a[k];
                }
            }
        }
    }
    if (s.creux) {
        s.nc.resize(s.u, s.u);
        s.nc.setFromTriplets(s.termes.begin(), s.termes.end());
        s.diag = s.nc.diagonal();
    } else {
        s.diag = s.n.diagonal();
    }
    for (int k = 0; k < s.u; k++) {
        if (s.diag[k] != 0) continue;
        s.diag[k] = 1;
        if (s.creux)
            s.nc.coeffRef(k, k) = 1;
        else
            s.n(k, k) = 1;
    }
}

// Solves (N + lambda diag(N)) dx = b; 0 when the factorisation fails.

int resout(normales& s, double lambda, Eigen::VectorXd& dx) {
    if (s.creux) {
        creuse m = s.nc;
        if (lambda > 0)
            for (int k = 0; k < s.u; k++) m.coeffRef(k, k) += lambda * s.diag[k];
        s.simpl.compute(m);
        if (s.simpl.info() != Eigen::Success) return 0;
        dx = s.simpl.solve(s.b);
    } else {
        Eigen::MatrixXd m = s.n;
        m.diagonal() += lambda * s.diag;
        s.dense.compute(m);
        if (s.dense.info() != Eigen::Success) return 0;
        dx = s.dense.solve(s.b);
    }
    return dx.allFinite();
}

// Names the points whose flag is set, on one refusal line.

namespace {

void essai(const coord* t, const Eigen::VectorXd& dx, int count, coord* r) {
    for (int k = 0; k < count; k++)
        r[k] = coord{t[k].x + dx[2 * k], t[k].y + dx[2 * k + 1], t[k].z};
}

double plus_grande(const Eigen::VectorXd& dx) { return dx.size() ? dx.cwiseAbs().maxCoeff() : 0; }

}  // namespace

void prepare(normales& s, int count) {
    s.u = 2 * count;
    s.creux = normales_creuses < 0 ? s.u > SEUIL_CREUX : normales_creuses == 1;
}

int ajustement(coord* t, int count, int maxit, int* iterations, double* obj) {
    static coord tr[MAXPOINTS];
    prepare(ne, count);
    double f = objectif(t);
    double lambda = 0;
    Eigen::VectorXd dx;
    *iterations = 0;
    lineariser(t, &modele);
    assemble(modele, ne);
    for (;;) {
        *obj = f;
        if (interrompu()) return ARRETE;
        int gn = resout(ne, 0, dx);
        if (gn && plus_grande(dx) < ARRET_CORRECTION) {
            // The last correction too: the digits printed are then the optimum's.
            essai(t, dx, count, tr);
            double ft = objectif(tr);
            if (ft <= f) {
                for (int k = 0; k < count; k++) t[k] = tr[k];
                *obj = ft;
            }
            return CONVERGE;
        }
        if (*iterations == maxit) return NON_CONVERGE;
        double ft = INFINITY;
        if ((lambda == 0 && gn) || (lambda > 0 && resout(ne, lambda, dx))) {
            essai(t, dx, count, tr);
            ft = objectif(tr);
        }
        while (!(ft < f)) {
            lambda = lambda == 0 ? AMORTI_DEPART : lambda * 10;
            if (lambda > AMORTI_MAX) return BLOQUE;
            if (!resout(ne, lambda, dx)) continue;
            essai(t, dx, count, tr);
            ft = objectif(tr);
        }
        for (int k = 0; k < count; k++) t[k] = tr[k];
        f = ft;
        ++*iterations;
        lambda = lambda / 10 < AMORTI_MIN ? 0 : lambda / 10;
        lineariser(t, &modele);
        assemble(modele, ne);
    }
}
