// PRECISION. The normal equations are solved dense: at most 200 unknown
// coordinates, and the whole inverse is wanted (every point's block, every
// observation's q_vv). On the largest network a sparse LDLT and its inverse
// take 0.8 ms against 2.1 ms dense (bench/precision.cpp), a millisecond on a
// command of a few; the dense LDLT pivots, which the rank check rests on.
#include "adjust/precision.h"

#include <Eigen/Dense>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <cstdio>

#include "adjust/lineaire.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "survey/geometrie.h"

static modele_lin modele;
static resultat_precision res;
static coord ici[MAXPOINTS];  // the table's coordinates in the layout of estim

// Standard ellipse of a point from its 2x2 block of Qxx: semi-axes and the
// bearing of the major one, clockwise from north, in [0, 200) grads.
static void ellipse(double qxx, double qxy, double qyy, point_precision* e) {
    double m = (qxx + qyy) / 2, d = (qxx - qyy) / 2;
    double rayon = sqrt(d * d + qxy * qxy);
    double l2 = m - rayon;
    e->a = sqrt(m + rayon);
    e->b = l2 > 0 ? sqrt(l2) : 0;
    // The variance along bearing t is m - d cos 2t + qxy sin 2t: largest at
    // 2t = atan2(qxy, -d). A half turn is 200 grads exactly, as for angleg.
    double g = 200 * ((atan2(qxy, -d) / 2) / PI);
    if (g < 0) g += 200;
    if (g >= 200) g -= 200;
    e->g = g + 0.0;  // never -0
}

// The columns of the points that the singular normal matrix ns leaves free:
// those with a share in a vector of its null space.
static void libres(const Eigen::MatrixXd& ns, const int* point_de, resultat_precision* r) {
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> vp(ns);
    const Eigen::VectorXd& l = vp.eigenvalues();  // increasing
    double lmax = l(l.size() - 1) > 0 ? l(l.size() - 1) : 1;
    // The factorisation and the eigenvalues may disagree at the threshold:
    // the smallest eigenvalue's vector counts then.
    for (int k = 0; k < l.size() && (k == 0 || l(k) <= RANG_RELATIF * lmax); k++)
        for (int j = 0; j < ns.rows(); j++)
            if (fabs(vp.eigenvectors()(j, k)) > 1e-3) r->indetermine[point_de[j]] = true;
}

void calcule_precision(resultat_precision* r) {
    static int colonne[MAXINCONNUES];   // unknown coordinate 2 * ninc (+1) -> column
    static int point_de[MAXINCONNUES];  // column -> point index
    r->etat = PRECISION_FAITE;
    r->npc = 0;
    r->faute = -1;
    for (int k = 0; k < MAXINCONNUES; k++) colonne[k] = -1;
    for (int i = 0; i < np; i++) {
        r->indetermine[i] = false;
        int k = tp[i].ninc;
        if (k < 0) continue;
        ici[k] = coordpoint(i);
        colonne[2 * k] = 2 * r->npc;
        colonne[2 * k + 1] = 2 * r->npc + 1;
        point_de[2 * r->npc] = point_de[2 * r->npc + 1] = i;
        r->pt[r->npc++].ip = i;
    }
    if (r->npc == 0) {
        r->etat = SANS_RESOLUTION;
        return;
    }
    if (nd == 0) {
        r->etat = SANS_OBSERVATION;
        return;
    }
    lineariser(ici, &modele);
    int u = 2 * r->npc;
    r->n = modele.ndans;
    r->u = u;
    r->r = r->n - u;

    // Normal equations N dx = A'Pl, each row holding at most MAXDERIV terms.
    Eigen::MatrixXd N = Eigen::MatrixXd::Zero(u, u);
    Eigen::VectorXd b = Eigen::VectorXd::Zero(u);
    for (int i = 0; i < nd; i++) {
        const ligne_lin& o = modele.ligne[i];
        if (o.exclue != DEDANS) continue;
        for (int j = 0; j < o.nc; j++) {
            int cj = colonne[o.col[j]];
            b(cj) += o.p * o.a[j] * o.l;
            for (int k = 0; k < o.nc; k++) N(cj, colonne[o.col[k]]) += o.p * o.a[j] * o.a[k];
        }
    }
    // Scaled to a unit diagonal, so that one relative threshold tells a pivot
    // that is rounding noise; a zero diagonal is a coordinate nothing reads.
    Eigen::VectorXd s(u);
    bool singuliere = false;
    for (int j = 0; j < u; j++) {
        if (N(j, j) > 0 && std::isfinite(N(j, j))) {
            s(j) = 1 / sqrt(N(j, j));
        } else {
            s(j) = 0;
            singuliere = true;
            r->indetermine[point_de[j]] = true;
        }
    }
    Eigen::MatrixXd ns = s.asDiagonal() * N * s.asDiagonal();
    for (int j = 0; j < u; j++)
        if (s(j) == 0) ns(j, j) = 1;  // kept apart from the others, already named
    Eigen::LDLT<Eigen::MatrixXd> f(ns);
    const Eigen::VectorXd& piv = f.vectorD();
    double dmax = piv.cwiseAbs().maxCoeff();
    if (f.info() != Eigen::Success || !(dmax > 0) || !(piv.minCoeff() > RANG_RELATIF * dmax)) {
        singuliere = true;
        libres(ns, point_de, r);
    }
    if (singuliere) {
        r->etat = SINGULIERE;
        return;
    }
    Eigen::VectorXd dx = s.asDiagonal() * f.solve(s.asDiagonal() * b);
    Eigen::MatrixXd Q = s.asDiagonal() * f.solve(Eigen::MatrixXd::Identity(u, u)) * s.asDiagonal();

    for (int k = 0; k < r->npc; k++) {
        point_precision& e = r->pt[k];
        int c = 2 * k;
        e.sx = sqrt(Q(c, c));
        e.sy = sqrt(Q(c + 1, c + 1));
        ellipse(Q(c, c), (Q(c, c + 1) + Q(c + 1, c)) / 2, Q(c + 1, c + 1), &e);
        e.dx = dx(c);
        e.dy = dx(c + 1);
    }
    r->chi2 = 0;
    double wmax = 0;
    int imax = -1;
    for (int i = 0; i < nd; i++) {
        const ligne_lin& o = modele.ligne[i];
        if (o.exclue != DEDANS) continue;
        obs_precision& q = r->obs[i];
        double adx = 0, aqa = 0;
        for (int j = 0; j < o.nc; j++) {
            int cj = colonne[o.col[j]];
            adx += o.a[j] * dx(cj);
            for (int k = 0; k < o.nc; k++) aqa += o.a[j] * Q(cj, colonne[o.col[k]]) * o.a[k];
        }
        q.v = adx - o.l;
        r->chi2 += o.p * (q.v * q.v);
        double qvv = 1 / o.p - aqa;
        q.r = qvv * o.p;
        if (!(q.r >= REDONDANCE_NULLE)) {  // nothing else controls it
            q.sv = q.r = q.w = 0;
            continue;
        }
        q.sv = sqrt(qvv);
        q.w = q.v / q.sv;
        if (fabs(q.w) > wmax) {
            wmax = fabs(q.w);
            imax = i;
        }
    }
    if (wmax > SEUIL_FAUTE) r->faute = imax;
    if (r->r > 0) {
        boost::math::chi_squared_distribution<double> loi(r->r);
        r->bas = boost::math::quantile(loi, 0.025);
        r->haut = boost::math::quantile(loi, 0.975);
    }
}

// Each computed point's standard ellipse on the picture, magnified by f.
static void dessine_ellipses(const resultat_precision* r, double f) {
    constexpr int PAS = 360;
    for (int k = 0; k < r->npc; k++) {
        const point_precision& e = r->pt[k];
        coord c = coordpoint(e.ip);
        double t = PI * (e.g / 200);
        double ux = sin(t), uy = cos(t);  // along the major axis
        for (int j = 0; j < PAS; j++) {
            double th = 2 * PI * j / PAS;
            double ca = f * e.a * cos(th), cb = f * e.b * sin(th);
            plotpoint(coord{c.x + ca * ux + cb * uy, c.y + ca * uy - cb * ux, 0});
        }
    }
}

void precision() {
    calcule_precision(&res);
    if (res.etat == SANS_RESOLUTION) {
        printf("# PRECISION: aucun point calcule, lancez d'abord RESOUDRE ou CALCULER\n");
        return;
    }
    if (res.etat == SANS_OBSERVATION) {
        printf("# PRECISION: aucune observation\n");
        return;
    }
    if (res.etat == SINGULIERE) {
        printf("# PRECISION refusee: points non determines par les observations:");
        for (int i = 0; i < np; i++)
            if (res.indetermine[i]) printf(" %s", tp[i].nom);
        printf("\n");
        return;
    }
    char nom[MAXNOMOBS];
    for (int i = 0; i < nd; i++) {
        int e = modele.ligne[i].exclue;
        if (e != DEDANS)
            affiche("# %s ecartee: %s\n", nom_obs(i, nom, sizeof nom), texte_exclusion(e));
    }
    affiche("# Precision: %d observations, %d inconnues, surabondance %d\n", res.n, res.u, res.r);
    if (res.r > 0)
        affiche("# Sigma0=%lf chi2=%lf [%lf, %lf] %s\n", sqrt(res.chi2 / res.r), res.chi2, res.bas,
                res.haut, res.bas <= res.chi2 && res.chi2 <= res.haut ? "accepte" : "refuse");
    else
        affiche("# Sigma0 indetermine: aucune surabondance, pas de test\n");
    double amax = 0;
    for (int k = 0; k < res.npc; k++) {
        const point_precision& e = res.pt[k];
        affiche("# %s: sx=%lf sy=%lf a=%lf b=%lf g=%lf dx=%lf dy=%lf\n", tp[e.ip].nom, e.sx, e.sy,
                e.a, e.b, e.g, e.dx, e.dy);
        if (e.a > amax) amax = e.a;
    }
    for (int i = 0; i < nd; i++) {
        if (modele.ligne[i].exclue != DEDANS) continue;
        const obs_precision& q = res.obs[i];
        affiche("# %s v=%lf sv=%lf r=%lf w=%lf%s\n", nom_obs(i, nom, sizeof nom), q.v, q.sv, q.r,
                q.w, i == res.faute ? " FAUTE?" : "");
    }
    if (res.faute >= 0)
        affiche("# Faute probable: %s w=%lf\n", nom_obs(res.faute, nom, sizeof nom),
                res.obs[res.faute].w);
    double f = DEMI_AXE_PIXELS / (amax * scale);
    if (std::isfinite(f) && f > 0) {
        dessine_ellipses(&res, f);
        affiche("# Ellipses agrandies %lf fois\n", f);
    } else {
        affiche("# Ellipses non dessinees: le dessin n'a pas d'echelle\n");
    }
}
