// PRECISION. Each block of the normal equations is solved dense: the whole
// inverse is wanted (every point's 2 x 2, every observation's q_vv). On the
// largest network (200 unknowns in one block) a sparse LDLT and its inverse
// take 0.8 ms against 2.1 ms dense (bench/precision.cpp), a millisecond on a
// command of a few; the dense LDLT pivots, which the rank test rests on.
#include "moindres/precision.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "commands/settings.h"
#include "graphw/graphw.h"
#include "moindres/chi2.h"
#include "moindres/lineaire.h"
#include "moindres/normales.h"
#include "survey/geometrie.h"
#include "survey/trigo.h"

namespace {

// The state of the last PRECISION: its model and results, and the working
// arrays of the groups and their blocks.
struct etat_precision {
    modele_lin modele;
    resultat_precision rp;
    coord ici[MAXPOINTS];  // the table's coordinates in the layout of estim
    int fois[MAXPOINTS];   // refus_indetermines: observations in use, per point
    int chef[MAXPOINTS];   // groups of computed points, by their rank in r->pt
    int place[MAXPOINTS + 1], oplace[MAXPOINTS + 1];
    int point_de[MAXINCONNUES];  // column of the block -> point index
    int colonne[MAXINCONNUES];   // unknown coordinate -> column of its block
    bool libre[MAXINCONNUES];    // columns of a singular block that nothing fixes
    int rang[MAXPOINTS];         // ninc -> rank of the point in r->pt, -1 when no point has it
    int groupe[MAXPOINTS], debut[MAXPOINTS + 1], membres[MAXPOINTS], local[MAXPOINTS];
    int odebut[MAXPOINTS + 1], obs[MAXDONNEES], ogroupe[MAXDONNEES];
    double qvv[MAXDONNEES];
    std::vector<double> dx, q;  // a block's correction and inverse
    // The covariances that the last PRECISION leaves: each block's inverse
    // (metres squared) end to end, and for each point it computed, where its
    // block starts, its order, its column and where the point stood.
    std::vector<double> cov;
    size_t cov_debut[MAXPOINTS];
    int cov_ordre[MAXPOINTS], cov_col[MAXPOINTS];
    coord cov_ici[MAXPOINTS];
    bool cov_garde[MAXPOINTS];
    bool cov_valide;  // set by a PRECISION that printed its results
};
etat_precision pr;

}  // namespace

// Standard ellipse of a point from its 2x2 block of Qxx: semi-axes and the
// bearing of the major one, clockwise from north, in [0, 200) grads.
static void ellipse(double qxx, double qxy, double qyy, point_precision* e) {
    double m = (qxx + qyy) / 2, d = (qxx - qyy) / 2;
    double rayon = sqrt(d * d + qxy * qxy);
    double l2 = m - rayon;
    e->a = sqrt(m + rayon);
    e->b = l2 > 0 ? sqrt(l2) : 0;
    // The major axis's direction, from whichever of the two forms of the
    // eigenvector cancels nothing; its bearing as angleg gives bearings, so
    // that an axis due east is 100 exactly and a half turn 200.
    coord v = d >= 0 ? coord{d + rayon, qxy, 0} : coord{qxy, rayon - d, 0};
    double g = angleg(coord{0, 0, 0}, v);
    if (g < 0) g += 200;
    if (g >= 200) g -= 200;
    e->g = g + 0.0;  // never -0
}

static int racine(int k) {
    int* chef = pr.chef;
    while (chef[k] != k) k = chef[k] = chef[chef[k]];
    return k;
}

// The computed points that observations tie together form a group, and N is
// block diagonal over the groups: each block is solved on its own, so that
// points that nothing ties cost a 2 x 2 block each. members lists the ranks of
// each group's points (group g: members[debut[g]] .. members[debut[g + 1] - 1]),
// obs its observations likewise; both in table order. Returns the group count.
static int groupes(const resultat_precision* r, const int* rang, int* groupe, int* debut,
                   int* membres, int* odebut, int* obs, int* ogroupe) {
    const modele_lin& modele = pr.modele;
    int* chef = pr.chef;
    for (int k = 0; k < r->npc; k++) chef[k] = k;
    for (int i = 0; i < tab.nd; i++) {
        const ligne_lin& o = modele.ligne[i];
        if (o.exclue != DEDANS) continue;
        for (int j = 1; j < o.nc; j++) {
            int a = racine(rang[o.col[0] / 2]), b = racine(rang[o.col[j] / 2]);
            if (a != b) chef[a > b ? a : b] = a < b ? a : b;
        }
    }
    int ng = 0;
    for (int k = 0; k < r->npc; k++) groupe[k] = racine(k) == k ? ng++ : -1;
    for (int k = 0; k < r->npc; k++) groupe[k] = groupe[racine(k)];
    for (int g = 0; g <= ng; g++) debut[g] = odebut[g] = 0;
    for (int k = 0; k < r->npc; k++) debut[groupe[k] + 1]++;
    for (int i = 0; i < tab.nd; i++) {
        const ligne_lin& o = modele.ligne[i];
        ogroupe[i] = o.exclue == DEDANS && o.nc > 0 ? groupe[rang[o.col[0] / 2]] : -1;
        if (ogroupe[i] >= 0) odebut[ogroupe[i] + 1]++;
    }
    for (int g = 0; g < ng; g++) {
        debut[g + 1] += debut[g];
        odebut[g + 1] += odebut[g];
    }
    int *place = pr.place, *oplace = pr.oplace;
    for (int g = 0; g < ng; g++) {
        place[g] = debut[g];
        oplace[g] = odebut[g];
    }
    for (int k = 0; k < r->npc; k++) membres[place[groupe[k]]++] = k;
    for (int i = 0; i < tab.nd; i++)
        if (ogroupe[i] >= 0) obs[oplace[ogroupe[i]]++] = i;
    return ng;
}

// One group's block: its points' standard deviations, ellipses and steps, and
// its observations' residuals and q_vv. 0 when the block is singular, after
// marking its undetermined points.
static int bloc(resultat_precision* r, const int* membres, int m, const int* obs, int no,
                int* local, double* qvv) {
    const modele_lin& modele = pr.modele;
    int* point_de = pr.point_de;
    for (int j = 0; j < m; j++) {
        local[membres[j]] = j;
        point_de[2 * j] = point_de[2 * j + 1] = r->pt[membres[j]].ip;
        int k = tab.tp[r->pt[membres[j]].ip].ninc;
        pr.colonne[2 * k] = 2 * j;
        pr.colonne[2 * k + 1] = 2 * j + 1;
    }
    const int* colonne = pr.colonne;
    int u = 2 * m;
    if (pr.q.size() < (size_t)u * u) pr.q.resize((size_t)u * u);
    if (pr.dx.size() < (size_t)u) pr.dx.resize(u);
    double *dx = pr.dx.data(), *Q = pr.q.data();
    for (int j = 0; j < u; j++) pr.libre[j] = false;
    if (!inverse_bloc(modele, obs, no, colonne, u, dx, Q, pr.libre)) {
        for (int j = 0; j < u; j++)
            if (pr.libre[j]) r->indetermine[point_de[j]] = true;
        return 0;
    }
    auto q = [&](int i, int j) { return Q[i + (size_t)u * j]; };
    size_t debut = pr.cov.size();
    pr.cov.insert(pr.cov.end(), Q, Q + (size_t)u * u);
    for (int j = 0; j < m; j++) {
        int ip = r->pt[membres[j]].ip;
        pr.cov_debut[ip] = debut;
        pr.cov_ordre[ip] = u;
        pr.cov_col[ip] = 2 * j;
        pr.cov_ici[ip] = coordpoint(ip);
        pr.cov_garde[ip] = true;
    }
    for (int j = 0; j < m; j++) {
        point_precision& e = r->pt[membres[j]];
        int c = 2 * j;
        e.sx = sqrt(q(c, c));
        e.sy = sqrt(q(c + 1, c + 1));
        ellipse(q(c, c), (q(c, c + 1) + q(c + 1, c)) / 2, q(c + 1, c + 1), &e);
        e.dx = dx[c];
        e.dy = dx[c + 1];
    }
    for (int k = 0; k < no; k++) {
        const ligne_lin& o = modele.ligne[obs[k]];
        double adx = 0, aqa = 0;
        for (int j = 0; j < o.nc; j++) {
            int cj = colonne[o.col[j]];
            adx += o.a[j] * dx[cj];
            for (int i = 0; i < o.nc; i++) aqa += o.a[j] * q(cj, colonne[o.col[i]]) * o.a[i];
        }
        r->obs[obs[k]].v = adx - o.l;
        qvv[obs[k]] = 1 / o.p - aqa;
    }
    return 1;
}

void calcule_precision(resultat_precision* r) {
    int *rang = pr.rang, *groupe = pr.groupe, *debut = pr.debut, *membres = pr.membres;
    int *local = pr.local, *odebut = pr.odebut, *obs = pr.obs, *ogroupe = pr.ogroupe;
    double* qvv = pr.qvv;
    modele_lin& modele = pr.modele;
    r->etat = PRECISION_FAITE;
    r->npc = 0;
    pr.cov.clear();
    pr.cov_valide = false;
    for (int i = 0; i < MAXPOINTS; i++) pr.cov_garde[i] = false;
    r->faute = -1;
    for (int k = 0; k < MAXPOINTS; k++) rang[k] = -1;
    for (int i = 0; i < tab.np; i++) {
        r->indetermine[i] = false;
        int k = tab.tp[i].ninc;
        if (k < 0) continue;
        pr.ici[k] = coordpoint(i);
        rang[k] = r->npc;
        r->pt[r->npc++].ip = i;
    }
    if (r->npc == 0) {
        r->etat = SANS_RESOLUTION;
        return;
    }
    if (nd_en_usage() == 0) {
        r->etat = SANS_OBSERVATION;
        return;
    }
    lineariser(pr.ici, &modele);
    r->n = modele.ndans;
    r->u = 2 * r->npc;
    r->r = r->n - r->u;
    int ng = groupes(r, rang, groupe, debut, membres, odebut, obs, ogroupe);
    bool singuliere = false;
    for (int g = 0; g < ng; g++)
        if (!bloc(r, membres + debut[g], debut[g + 1] - debut[g], obs + odebut[g],
                  odebut[g + 1] - odebut[g], local, qvv))
            singuliere = true;
    if (singuliere) {
        r->etat = SINGULIERE;
        return;
    }
    r->chi2 = 0;
    double wmax = 0;
    int imax = -1;
    for (int i = 0; i < tab.nd; i++) {
        const ligne_lin& o = modele.ligne[i];
        if (o.exclue != DEDANS) continue;
        obs_precision& q = r->obs[i];
        if (ogroupe[i] < 0) {  // between fixed points
            q.v = -o.l;
            qvv[i] = 1 / o.p;
        }
        r->chi2 += o.p * (q.v * q.v);
        q.r = qvv[i] * o.p;
        if (!(q.r >= REDONDANCE_NULLE)) {  // nothing else controls it
            q.sv = q.r = q.w = 0;
            continue;
        }
        q.sv = sqrt(qvv[i]);
        q.w = q.v / q.sv;
        if (fabs(q.w) > wmax) {
            wmax = fabs(q.w);
            imax = i;
        }
    }
    if (wmax > SEUIL_FAUTE) r->faute = imax;
    if (r->r > 0) {
        r->bas = quantile_chi2(r->r, 0.025);
        r->haut = quantile_chi2(r->r, 0.975);
    }
}

// Each computed point's standard ellipse on the picture, magnified by f.
static void dessine_ellipses(const resultat_precision* r, double f) {
    constexpr int PAS = 360;
    for (int k = 0; k < r->npc; k++) {
        const point_precision& e = r->pt[k];
        coord c = coordpoint(e.ip);
        double t = PI * (e.g / 200);
        double ux = sinus(t), uy = cosinus(t);  // along the major axis
        for (int j = 0; j < PAS; j++) {
            double th = 2 * PI * j / PAS;
            double ca = f * e.a * cosinus(th), cb = f * e.b * sinus(th);
            plotpoint(coord{c.x + ca * ux + cb * uy, c.y + ca * uy - cb * ux, 0});
        }
    }
}

// The points that the observations leave free, by cause: with fewer than
// two observations in use; with two or more, in a position where they do
// not fix it (on the line of its two stations, say); without a position.
static void refus_indetermines(const resultat_precision& rp, const modele_lin& modele) {
    int* fois = pr.fois;
    for (int i = 0; i < tab.np; i++) fois[i] = 0;
    int p[3];
    for (int i = 0; i < modele.nobs; i++) {
        if (modele.ligne[i].exclue != DEDANS) continue;
        for (int j = 0, m = points_de(tab.td[i], p); j < m; j++) fois[p[j]]++;
    }
    enum { PEU, DEGENEREE, AUTRE };
    const char* pourquoi[] = {"points observes moins de deux fois",
                              "position degeneree (sur la ligne de ses stations)",
                              "points non determines par les observations"};
    for (int c = PEU; c <= AUTRE; c++) {
        bool un = false;
        for (int i = 0; i < tab.np; i++) {
            if (!rp.indetermine[i]) continue;
            int cause = !connu(coordpoint(i)) ? AUTRE : fois[i] < 2 ? PEU : DEGENEREE;
            if (cause != c) continue;
            if (!un) printf("# PRECISION refusee: %s:", pourquoi[c]);
            printf(" %s", tab.tp[i].nom);
            un = true;
        }
        if (un) printf("\n");
    }
}

void cmd_precision(const commande&) {
    resultat_precision& rp = pr.rp;
    const modele_lin& modele = pr.modele;
    calcule_precision(&rp);
    if (rp.etat == SANS_RESOLUTION) {
        printf("# PRECISION: aucun point calcule, lancez d'abord RESOUDRE ou CALCULER\n");
        return;
    }
    if (rp.etat == SANS_OBSERVATION) {
        printf("# PRECISION: aucune observation\n");
        return;
    }
    if (rp.etat == SINGULIERE) {
        refus_indetermines(rp, modele);
        return;
    }
    pr.cov_valide = true;
    nomme_exclues(modele, [](int e) { return e != DEDANS && e != ECARTEE; });
    char nom[MAXNOMOBS];
    affiche("# Precision: %d observations, %d inconnues, surabondance %d\n", rp.n, rp.u, rp.r);
    if (rp.r > 0)
        affiche("# Sigma0=%lf chi2=%lf [%lf, %lf] %s\n", sqrt(rp.chi2 / rp.r), rp.chi2, rp.bas,
                rp.haut, rp.bas <= rp.chi2 && rp.chi2 <= rp.haut ? "accepte" : "refuse");
    else
        affiche("# Sigma0 indetermine: aucune surabondance, pas de test\n");
    double amax = 0;
    for (int k = 0; k < rp.npc; k++) {
        const point_precision& e = rp.pt[k];
        affiche("# %s: sx=%lf sy=%lf a=%lf b=%lf g=%lf dx=%lf dy=%lf\n", tab.tp[e.ip].nom, e.sx,
                e.sy, e.a, e.b, e.g, e.dx, e.dy);
        if (e.a > amax) amax = e.a;
    }
    for (int i = 0; i < tab.nd; i++) {
        if (modele.ligne[i].exclue != DEDANS) continue;
        const obs_precision& q = rp.obs[i];
        affiche("# %s v=%lf sv=%lf r=%lf w=%lf%s\n", nom_obs(i, nom, sizeof nom), q.v, q.sv, q.r,
                q.w, i == rp.faute ? " FAUTE?" : "");
    }
    if (rp.faute >= 0)
        affiche("# Faute probable: %s w=%lf\n", nom_obs(rp.faute, nom, sizeof nom),
                rp.obs[rp.faute].w);
    double f = DEMI_AXE_PIXELS / (amax * carte.scale);
    if (std::isfinite(f) && f > 0) {
        dessine_ellipses(&rp, f);
        affiche("# Ellipses agrandies %lf fois\n", f);
    } else {
        affiche("# Ellipses non dessinees: le dessin n'a pas d'echelle\n");
    }
}

int covariance_calculee(int i) {
    if (!pr.cov_valide || i < 0 || i >= tab.np || !pr.cov_garde[i]) return 0;
    return pr.cov_ici[i].x == tab.tp[i].x && pr.cov_ici[i].y == tab.tp[i].y ? 1 : -1;
}

double covariance(int i, int ci, int j, int cj) {
    if (pr.cov_debut[i] != pr.cov_debut[j]) return 0;  // blocks that nothing ties
    size_t u = (size_t)pr.cov_ordre[i];
    return pr
        .cov[pr.cov_debut[i] + (size_t)(pr.cov_col[i] + ci) + u * (size_t)(pr.cov_col[j] + cj)];
}
