// The normal equations, the one unit that holds Eigen. Damped Gauss-Newton:
// each step solves them, damped by Levenberg-Marquardt until a step lowers
// the objective; the iteration ends when the undamped correction no longer
// moves a coordinate by 1e-7 m. Beside it the rank test that AJUSTER and
// PRECISION share, PRECISION's inverse of a block, and the sparse least
// squares of the placement's bearings.
#include "moindres/normales.h"

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <algorithm>
#include <cmath>

#include "adjust/interruption.h"

reglage_normales normales_reg;

namespace {

using creuse = Eigen::SparseMatrix<double>;

// A sparse pattern, outer and inner indices, to know when a factorisation's
// ordering is to be worked out again.
struct motif {
    std::vector<int> ext, in;
};

// The normal equations of a model, for u unknown coordinates (x then y of
// each ninc). An unknown that no observation reads gets a unit diagonal, so
// that its correction is 0.
struct normales {
    int u = 0;
    bool creux = false;
    Eigen::MatrixXd n;  // dense: the whole matrix
    creuse nc;          // sparse: the lower triangle
    Eigen::VectorXd b, diag;
    std::vector<Eigen::Triplet<double>> termes;
    Eigen::LLT<Eigen::MatrixXd> dense;
    Eigen::SimplicialLLT<creuse> simpl;
    motif ordonne;  // the pattern that simpl has the ordering of
    // Sparse: the rows and columns that nc was built for, where each term of
    // the assembly and each diagonal entry goes among its values, and the
    // damped matrix, with nc's pattern when travail_pret.
    std::vector<int> signature, place_terme, place_diag;
    std::vector<int> sans_terme;  // the unknowns given a unit diagonal
    creuse travail;
    bool travail_pret = false;
};

// Beyond this many unknown coordinates the sparse factorisation is the faster.
constexpr int SEUIL_CREUX = 80;
constexpr double AMORTI_MIN = 1e-6;  // below it the step is plain Gauss-Newton
constexpr double AMORTI_DEPART = 1e-4;
constexpr double AMORTI_MAX = 1e12;   // no step lowers the objective
constexpr double PRES_DU_BUT = 1e-3;  // metres: a step that may end the iteration

constexpr int MAXPROPRES = 400;  // unknowns beyond which the null space is not decomposed

// The workspace of this unit: the iteration's and the rank test's, apart, so
// that each keeps its own sparse pattern and ordering.
struct atelier {
    modele_lin modeles[2];  // at the iterate, and at the step tried
    normales ne;
    coord tr[MAXPOINTS];   // the trial of a step
    std::vector<int> sig;  // the rows and columns of a sparse assembly
    modele_lin modele_rang;
    normales ne_rang;
    Eigen::SimplicialLDLT<creuse> f_rang;
    motif ordonne_rang;  // the pattern that f_rang has the ordering of
};
atelier atl;

// Adds row r's terms to the dense normal matrix n (u x u, column by column)
// and to b, unknown coordinate c at column col(c).
template <class C>
void ajoute_plein(const ligne_lin& r, C col, double* n, int u, double* b) {
    for (int j = 0; j < r.nc; j++) {
        int cj = col(r.col[j]);
        double pa = r.p * r.a[j];
        b[cj] += pa * r.l;
        for (int k = 0; k < r.nc; k++) n[cj + (size_t)u * col(r.col[k])] += pa * r.a[k];
    }
}

int meme(int c) { return c; }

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

// The sparse pattern is built again only when the rows in the model or their
// columns change; otherwise the terms are added into place in the same order,
// which gives the same sums.
void assemble(const modele_lin& m, normales& s) {
    s.b.setZero(s.u);
    if (s.creux) {
        std::vector<int>& sig = atl.sig;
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
        for (int i = 0; i < m.nobs; i++)
            if (m.ligne[i].exclue == DEDANS)
                ajoute_plein(m.ligne[i], meme, s.n.data(), s.u, s.b.data());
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

// 1 when m's pattern differs from the one p holds, which then becomes m's.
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

void essai(const coord* t, const Eigen::VectorXd& dx, int count, coord* r) {
    for (int k = 0; k < count; k++)
        r[k] = coord{t[k].x + dx[2 * k], t[k].y + dx[2 * k + 1], t[k].z};
}

double plus_grande(const Eigen::VectorXd& dx) { return dx.size() ? dx.cwiseAbs().maxCoeff() : 0; }

// s.u and s.creux set for count unknown points.
void prepare(normales& s, int count) {
    s.u = 2 * count;
    s.creux = normales_reg.creuses < 0 ? s.u > SEUIL_CREUX : normales_reg.creuses == 1;
}

}  // namespace

int ajustement(coord* t, int count, int maxit, int* iterations, double* obj, double plancher,
               double pas_max) {
    coord* tr = atl.tr;
    normales& ne = atl.ne;
    modele_lin *ici = &atl.modeles[0], *la = &atl.modeles[1];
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

// With normal equations of its own, so that the iteration's keep their pattern.
int correction(const coord* t, int count, double* dx) {
    normales s;
    prepare(s, count);
    lineariser(t, &atl.modele_rang);
    assemble(atl.modele_rang, s);
    Eigen::VectorXd d;
    if (!resout(s, 0, d)) return 0;
    std::copy(d.data(), d.data() + d.size(), dx);
    return 1;
}

namespace {

// The rank test, on a normal matrix scaled to a unit diagonal: its LDLT
// pivots d are judged against PIVOT_MIN, as they are or, when relatif, times
// the largest of them (which the unit diagonal makes about 1).
bool pivots_sains(const Eigen::VectorXd& d, bool relatif) {
    if (!relatif) return d.minCoeff() > PIVOT_MIN;
    double dmax = d.cwiseAbs().maxCoeff();
    return dmax > 0 && d.minCoeff() > PIVOT_MIN * dmax;
}

// The unknowns of the singular scaled matrix ns (lower triangle read) with a
// share in a vector of its null space, flagged in libre. By coordinate: a
// share beyond a thousandth of the unit vector, the smallest eigenvalue's
// vector counting whatever (the factorisation and the eigenvalues may
// disagree at the threshold). par_point: point k (coordinates 2k and 2k + 1,
// flagged in libre[k]) when its two shares together pass a thousandth of the
// vector's largest.
void noyau(const Eigen::MatrixXd& ns, bool par_point, bool* libre) {
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> vp(ns);
    const Eigen::VectorXd& l = vp.eigenvalues();  // increasing
    const Eigen::MatrixXd& v = vp.eigenvectors();
    if (par_point) {
        double grand = l.maxCoeff();
        for (int j = 0; j < ns.rows(); j++) {
            if (l[j] > PIVOT_MIN * grand) break;
            Eigen::VectorXd w = v.col(j);
            double wmax = w.cwiseAbs().maxCoeff();
            for (int k = 0; k < ns.rows() / 2; k++)
                if (sqrt(w[2 * k] * w[2 * k] + w[2 * k + 1] * w[2 * k + 1]) > 1e-3 * wmax)
                    libre[k] = true;
        }
        return;
    }
    double lmax = l(l.size() - 1) > 0 ? l(l.size() - 1) : 1;
    for (int k = 0; k < l.size() && (k == 0 || l(k) <= PIVOT_MIN * lmax); k++)
        for (int j = 0; j < ns.rows(); j++)
            if (fabs(v(j, k)) > 1e-3) libre[j] = true;
}

}  // namespace

// Scaled to a unit diagonal, the pivots compare with 1 whatever the units.
// The sparse factorisation is tried first when the equations are sparse; the
// dense one, which pivots, tells every pivot when it fails.
int reguliere(const coord* t, int count, bool* faible, bool complet) {
    if (count == 0) return 1;
    normales& ne = atl.ne_rang;
    prepare(ne, count);
    lineariser(t, &atl.modele_rang);
    assemble(atl.modele_rang, ne);
    // A coordinate that no observation in the model moves: every point here
    // is observed, so the geometry holds it still (a point on the line of
    // the two points it has distances to).
    if (!ne.sans_terme.empty()) {
        for (int k = 0; k < count; k++) faible[k] = false;
        for (int k : ne.sans_terme) faible[k / 2] = true;
        return 0;
    }
    Eigen::VectorXd e = ne.diag.cwiseMax(1e-300).cwiseSqrt().cwiseInverse();
    Eigen::VectorXd d;
    Eigen::PermutationMatrix<Eigen::Dynamic> perm;  // unknown j is pivot perm.indices()(j)
    // The scaled matrix, whole and dense, made once when it is needed (the
    // factorisations and the eigenvectors read its lower triangle).
    Eigen::MatrixXd pleine;
    auto echelonnee = [&]() -> const Eigen::MatrixXd& {
        if (pleine.size() == 0) {
            Eigen::MatrixXd n = ne.n;
            if (ne.creux) n = Eigen::MatrixXd(ne.nc).selfadjointView<Eigen::Lower>();
            pleine = e.asDiagonal() * n * e.asDiagonal();
        }
        return pleine;
    };
    bool dense = !ne.creux;
    if (ne.creux) {
        // The ordering of the pattern is worked out again only when it changes.
        Eigen::SimplicialLDLT<creuse>& f = atl.f_rang;
        creuse m = e.asDiagonal() * ne.nc * e.asDiagonal();
        if (motif_change(atl.ordonne_rang, m)) f.analyzePattern(m);
        f.factorize(m);
        if (f.info() == Eigen::Success && pivots_sains(f.vectorD(), false)) return 1;
        // A factorisation that failed leaves the pivots after the failing one
        // unset: the dense one, which pivots, tells them all.
        dense = f.info() != Eigen::Success;
        if (!dense) {
            d = f.vectorD();
            perm = f.permutationP();
        }
    }
    if (dense) {
        Eigen::LDLT<Eigen::MatrixXd> f(echelonnee());
        if (f.info() == Eigen::Success && pivots_sains(f.vectorD(), false)) return 1;
        d = f.vectorD();
        perm = f.transpositionsP();
    }
    for (int k = 0; k < count; k++) faible[k] = false;
    if (!complet || ne.u > MAXPROPRES) {
        for (int j = 0; j < ne.u; j++)
            if (!(d[perm.indices()(j)] > PIVOT_MIN)) faible[j / 2] = true;
        return 0;
    }
    noyau(echelonnee(), true, faible);
    return 0;
}

void normale_pleine(const modele_lin& m, int u, double* n, double* b) {
    std::fill(n, n + (size_t)u * u, 0.0);
    std::fill(b, b + u, 0.0);
    for (int i = 0; i < m.nobs; i++)
        if (m.ligne[i].exclue == DEDANS) ajoute_plein(m.ligne[i], meme, n, u, b);
}

// Solved dense: the whole inverse is wanted. Scaled to a unit diagonal, so
// that one relative threshold tells a pivot that is rounding noise; a zero
// diagonal is a coordinate nothing reads. The dense LDLT pivots, which the
// rank test rests on.
int inverse_bloc(const modele_lin& m, const int* obs, int no, const int* colonne, int u, double* dx,
                 double* q, bool* libre) {
    Eigen::MatrixXd N = Eigen::MatrixXd::Zero(u, u);
    Eigen::VectorXd b = Eigen::VectorXd::Zero(u);
    auto col = [colonne](int c) { return colonne[c]; };
    for (int k = 0; k < no; k++) ajoute_plein(m.ligne[obs[k]], col, N.data(), u, b.data());
    Eigen::VectorXd s(u);
    bool singulier = false;
    for (int j = 0; j < u; j++) {
        if (N(j, j) > 0 && std::isfinite(N(j, j))) {
            s(j) = 1 / sqrt(N(j, j));
        } else {
            s(j) = 0;
            singulier = true;
            libre[j] = true;
        }
    }
    Eigen::MatrixXd ns = s.asDiagonal() * N * s.asDiagonal();
    for (int j = 0; j < u; j++)
        if (s(j) == 0) ns(j, j) = 1;  // kept apart from the others, already flagged
    Eigen::LDLT<Eigen::MatrixXd> f(ns);
    if (f.info() != Eigen::Success || !pivots_sains(f.vectorD(), true)) {
        noyau(ns, false, libre);
        return 0;
    }
    if (singulier) return 0;
    Eigen::Map<Eigen::VectorXd>(dx, u) = s.asDiagonal() * f.solve(s.asDiagonal() * b);
    Eigen::Map<Eigen::MatrixXd>(q, u, u) =
        s.asDiagonal() * f.solve(Eigen::MatrixXd::Identity(u, u)) * s.asDiagonal();
    return 1;
}

int inverse_bloc_creux(const modele_lin& m, const int* obs, int no, const int* colonne, int u,
                       double* dx, double* q, bool* libre) {
    std::vector<Eigen::Triplet<double>> tr;
    Eigen::VectorXd b = Eigen::VectorXd::Zero(u);
    for (int k = 0; k < no; k++) {
        const ligne_lin& r = m.ligne[obs[k]];
        for (int j = 0; j < r.nc; j++) {
            double pa = r.p * r.a[j];
            b[colonne[r.col[j]]] += pa * r.l;
            for (int i = 0; i < r.nc; i++)
                tr.emplace_back(colonne[r.col[j]], colonne[r.col[i]], pa * r.a[i]);
        }
    }
    creuse n(u, u);
    n.setFromTriplets(tr.begin(), tr.end());
    Eigen::VectorXd s = n.diagonal();
    for (int j = 0; j < u; j++) {
        if (!(s(j) > 0) || !std::isfinite(s(j)))  // the dense path flags it
            return inverse_bloc(m, obs, no, colonne, u, dx, q, libre);
        s(j) = 1 / sqrt(s(j));
    }
    creuse ns = s.asDiagonal() * n * s.asDiagonal();
    Eigen::SimplicialLDLT<creuse> f(ns);
    if (f.info() != Eigen::Success || !pivots_sains(f.vectorD(), true))
        return inverse_bloc(m, obs, no, colonne, u, dx, q, libre);
    Eigen::Map<Eigen::VectorXd>(dx, u) = s.asDiagonal() * f.solve(s.asDiagonal() * b);
    Eigen::Map<Eigen::MatrixXd>(q, u, u) =
        s.asDiagonal() * f.solve(Eigen::MatrixXd::Identity(u, u)) * s.asDiagonal();
    return 1;
}

int moindres_carres_creux(const std::vector<terme_lin>& t, const std::vector<double>& rhs, int nu,
                          std::vector<double>& x) {
    int nr = (int)rhs.size();
    std::vector<Eigen::Triplet<double>> tr;
    tr.reserve(t.size());
    for (const terme_lin& e : t) tr.emplace_back(e.ligne, e.col, e.v);
    creuse a(nr, nu);
    a.setFromTriplets(tr.begin(), tr.end());
    Eigen::VectorXd b = Eigen::Map<const Eigen::VectorXd>(rhs.data(), nr);
    creuse n = a.transpose() * a;
    Eigen::SimplicialLDLT<creuse> f(n);
    if (f.info() != Eigen::Success) return 0;
    Eigen::VectorXd r = f.solve(a.transpose() * b);
    if (!r.allFinite()) return 0;
    x.assign(r.data(), r.data() + r.size());
    return 1;
}
