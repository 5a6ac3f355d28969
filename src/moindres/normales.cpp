// Damped Gauss-Newton: each step solves the normal equations, damped by
// Levenberg-Marquardt until a step lowers the objective; the iteration ends
// when the undamped correction no longer moves a coordinate by 1e-7 m.
#include "moindres/normales.h"

#include <algorithm>
#include <cmath>

#include "adjust/interruption.h"

int normales_creuses = -1;

namespace {

// Beyond this many unknown coordinates the sparse factorisation is the faster.
constexpr int SEUIL_CREUX = 80;
constexpr double AMORTI_MIN = 1e-6;  // below it the step is plain Gauss-Newton
constexpr double AMORTI_DEPART = 1e-4;
constexpr double AMORTI_MAX = 1e12;   // no step lowers the objective
constexpr double PRES_DU_BUT = 1e-3;  // metres: a step that may end the iteration

modele_lin modeles[2];  // at the iterate, and at the step tried
normales ne;

// Each term of the lower triangle that the model's rows add, in one fixed
// order: f(ligne, col, value).
template <class F>
void termes_bas(const modele_lin& m, F f) {
    for (int i = 0; i < m.nobs; i++) {
        const ligne_lin& r = m.ligne[i];
        if (r.exclue != DEDANS) continue;
        for (int j = 0; j < r.nc; j++) {
            double pa = r.p * r.a[j];
            for (int k = 0; k < r.nc; k++)
                if (r.col[j] >= r.col[k]) f(r.col[j], r.col[k], pa * r.a[k]);
        }
    }
}

// Index of entry (ligne, col) among the values of the compressed matrix c.
int indice(const creuse& c, int ligne, int col) {
    const int* in = c.innerIndexPtr();
    const int *debut = in + c.outerIndexPtr()[col], *fin = in + c.outerIndexPtr()[col + 1];
    return (int)(std::lower_bound(debut, fin, ligne) - in);
}

// The sparse lower triangle built afresh from the model's terms, and where
// each term and each diagonal entry goes among its values.
void construit_creuse(const modele_lin& m, normales& s) {
    s.termes.clear();
    for (int k = 0; k < s.u; k++) s.termes.emplace_back(k, k, 0.0);  // the diagonal is there
    termes_bas(m, [&](int l, int c, double v) { s.termes.emplace_back(l, c, v); });
    s.nc.resize(s.u, s.u);
    s.nc.setFromTriplets(s.termes.begin(), s.termes.end());
    s.place_terme.clear();
    for (size_t t = (size_t)s.u; t < s.termes.size(); t++)
        s.place_terme.push_back(indice(s.nc, s.termes[t].row(), s.termes[t].col()));
    s.place_diag.resize(s.u);
    for (int k = 0; k < s.u; k++) s.place_diag[k] = indice(s.nc, k, k);
    s.travail_pret = false;
}

}  // namespace

// The sparse pattern is built again only when the rows in the model or their
// columns change; otherwise the terms are added into place in the same order,
// which gives the same sums.
void assemble(const modele_lin& m, normales& s) {
    s.b.setZero(s.u);
    if (s.creux) {
        static std::vector<int> sig;
        sig.clear();
        sig.push_back(s.u);
        for (int i = 0; i < m.nobs; i++) {
            const ligne_lin& r = m.ligne[i];
            if (r.exclue != DEDANS) continue;
            sig.push_back(i);
            sig.insert(sig.end(), r.col, r.col + r.nc);
        }
        if (sig != s.signature || s.nc.rows() != s.u) {
            construit_creuse(m, s);
            s.signature = sig;
        } else {
            double* v = s.nc.valuePtr();
            std::fill(v, v + s.nc.nonZeros(), 0.0);
            int q = 0;
            termes_bas(m, [&](int, int, double t) { v[s.place_terme[q++]] += t; });
        }
        for (int i = 0; i < m.nobs; i++) {
            const ligne_lin& r = m.ligne[i];
            if (r.exclue != DEDANS) continue;
            for (int j = 0; j < r.nc; j++) s.b[r.col[j]] += r.p * r.a[j] * r.l;
        }
        s.diag.resize(s.u);
        for (int k = 0; k < s.u; k++) s.diag[k] = s.nc.valuePtr()[s.place_diag[k]];
    } else {
        s.n.setZero(s.u, s.u);
        for (int i = 0; i < m.nobs; i++) {
            const ligne_lin& r = m.ligne[i];
            if (r.exclue != DEDANS) continue;
            for (int j = 0; j < r.nc; j++) {
                double pa = r.p * r.a[j];
                s.b[r.col[j]] += pa * r.l;
                for (int k = 0; k < r.nc; k++) s.n(r.col[j], r.col[k]) += pa * r.a[k];
            }
        }
        s.diag = s.n.diagonal();
    }
    s.sans_terme.clear();
    for (int k = 0; k < s.u; k++) {
        if (s.diag[k] != 0) continue;
        s.sans_terme.push_back(k);
        s.diag[k] = 1;
        if (s.creux)
            s.nc.valuePtr()[s.place_diag[k]] = 1;
        else
            s.n(k, k) = 1;
    }
}

int motif_change(motif& p, const creuse& m) {
    const int *ext = m.outerIndexPtr(), *in = m.innerIndexPtr();
    if (p.ext.size() == (size_t)m.outerSize() + 1 && p.in.size() == (size_t)m.nonZeros() &&
        std::equal(p.ext.begin(), p.ext.end(), ext) && std::equal(p.in.begin(), p.in.end(), in))
        return 0;
    p.ext.assign(ext, ext + m.outerSize() + 1);
    p.in.assign(in, in + m.nonZeros());
    return 1;
}

// Solves (N + lambda diag(N)) dx = b; 0 when the factorisation fails. The
// sparse ordering is worked out again only when the pattern of N changes.
int resout(normales& s, double lambda, Eigen::VectorXd& dx) {
    if (s.creux) {
        creuse& m = s.travail;
        if (!s.travail_pret) {
            m = s.nc;
            s.travail_pret = true;
        } else {
            std::copy(s.nc.valuePtr(), s.nc.valuePtr() + s.nc.nonZeros(), m.valuePtr());
        }
        if (lambda > 0)
            for (int k = 0; k < s.u; k++) m.valuePtr()[s.place_diag[k]] += lambda * s.diag[k];
        if (motif_change(s.ordonne, m)) s.simpl.analyzePattern(m);
        s.simpl.factorize(m);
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

int ajustement(coord* t, int count, int maxit, int* iterations, double* obj, double plancher,
               double pas_max) {
    static coord tr[MAXPOINTS];
    modele_lin *ici = &modeles[0], *la = &modeles[1];
    prepare(ne, count);
    lineariser(t, ici);
    double f = objectif_du_modele(*ici);
    double lambda = plancher;
    Eigen::VectorXd dx;
    *iterations = 0;
    assemble(*ici, ne);
    // The objective after step dx, with the model there. A step beyond
    // pas_max counts as no better, and so does one that puts points in one
    // place: their observations would leave the objective, which would then
    // seem lower.
    auto tente = [&]() {
        if (plus_grande(dx) > pas_max) return (double)INFINITY;
        essai(t, dx, count, tr);
        lineariser(tr, la);
        if (la->ndans < ici->ndans) return (double)INFINITY;
        return objectif_du_modele(*la);
    };
    // The undamped correction is worked out when it is the step, or when the
    // iteration may be near its end: never after a step of more than this.
    double dernier_pas = 0;
    for (;;) {
        *obj = f;
        if (interrompu()) return ARRETE;
        bool voir = lambda == 0 || dernier_pas <= PRES_DU_BUT;
        int gn = voir && resout(ne, 0, dx);
        if (gn && plus_grande(dx) < ARRET_CORRECTION) {
            // The last correction too, whatever the rounding of the objective
            // says of it: the digits printed are then the optimum's.
            essai(t, dx, count, tr);
            for (int k = 0; k < count; k++) t[k] = tr[k];
            *obj = objectif(t);
            return CONVERGE;
        }
        if (*iterations == maxit) return NON_CONVERGE;
        double ft = INFINITY;
        if ((lambda == 0 && gn) || (lambda > 0 && resout(ne, lambda, dx))) ft = tente();
        while (!(ft < f)) {
            lambda = lambda == 0 ? AMORTI_DEPART : lambda * 10;
            if (lambda > AMORTI_MAX) return BLOQUE;
            if (resout(ne, lambda, dx)) ft = tente();
        }
        dernier_pas = plus_grande(dx);
        for (int k = 0; k < count; k++) t[k] = tr[k];
        f = ft;
        ++*iterations;
        lambda = lambda / 10 < AMORTI_MIN ? 0 : lambda / 10;
        if (lambda < plancher) lambda = plancher;
        std::swap(ici, la);
        assemble(*ici, ne);
    }
}
