// NIVELER. The heights are linear in the observations: one step from
// approximate heights (carried along the differences from the given ones)
// gives the least-squares heights, the approximations only keeping the
// misclosures small. The normal equations are block diagonal over the groups
// of unknown heights that differences between them tie together; each block
// is solved through the rank test, with its whole inverse (the heights'
// variances and every difference's q_vv), from a sparse factorisation: a
// levelling's normal matrix has a few terms a row.
#include "moindres/niveler.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "commands/sortie.h"
#include "moindres/chi2.h"
#include "moindres/lineaire.h"
#include "moindres/normales.h"
#include "moindres/precision.h"
#include "survey/denivelees.h"

namespace {

// The working state of NIVELER: the model of the differences, its groups
// and the results of the last one.
struct etat_niveler {
    modele_lin modele;  // row i: difference i, columns the ranks of its unknown ends
    resultat_nivellement rn;
    int rang[MAXPOINTS];     // point index -> rank among the unknowns, -1 when fixed
    double appr[MAXPOINTS];  // approximate height by point index
    bool vu[MAXPOINTS];
    int file[MAXPOINTS];
    int chef[MAXPOINTS];  // groups of unknowns, by rank
    int groupe[MAXPOINTS], debut[MAXPOINTS + 1], membres[MAXPOINTS], place[MAXPOINTS + 1];
    int odebut[MAXPOINTS + 1], obs[MAXDH], ogroupe[MAXDH], oplace[MAXPOINTS + 1];
    int colonne[MAXPOINTS];
    bool libre[MAXPOINTS];
    std::vector<double> dx, q;
};
etat_niveler nv;

int racine(int k) {
    while (nv.chef[k] != k) k = nv.chef[k] = nv.chef[nv.chef[k]];
    return k;
}

// Approximate heights: from every given height along the differences, in
// table order, breadth first. 0 when some end of a difference is reached
// from no given height (those are flagged in r->libre).
int approche(resultat_nivellement* r) {
    int tete = 0, queue = 0;
    for (int i = 0; i < tab.np; i++) {
        nv.vu[i] = hauteur_donnee(i);
        r->libre[i] = false;
        if (nv.vu[i]) {
            nv.appr[i] = tab.tp[i].z;
            nv.file[queue++] = i;
        }
    }
    // Each point joins the queue once: at most np rounds of the differences.
    while (tete < queue) {
        int p = nv.file[tete++];
        for (int j = 0; j < tab.ndh; j++) {
            const denivelee& d = tab.tdh[j];
            if (!en_usage(d)) continue;
            int autre = d.p1 == p ? d.p2 : d.p2 == p ? d.p1 : -1;
            if (autre < 0 || nv.vu[autre]) continue;
            nv.vu[autre] = true;
            nv.appr[autre] = d.p1 == p ? nv.appr[p] + d.valeur : nv.appr[p] - d.valeur;
            nv.file[queue++] = autre;
        }
    }
    int ok = 1;
    for (int j = 0; j < tab.ndh; j++)
        if (en_usage(tab.tdh[j]))
            for (int e : {tab.tdh[j].p1, tab.tdh[j].p2})
                if (!nv.vu[e]) r->libre[e] = true, ok = 0;
    return ok;
}

// Row j of the model: the difference's misclosure at the approximate heights
// and its derivatives on its unknown ends.
void ligne(int j) {
    const denivelee& d = tab.tdh[j];
    ligne_lin& o = nv.modele.ligne[j];
    double s = sigma_dh(d);
    o.exclue = DEDANS;
    o.sigma = s;
    o.p = 1 / (s * s);
    o.l = d.valeur - (nv.appr[d.p2] - nv.appr[d.p1]);
    o.nc = 0;
    if (!en_usage(d)) {  // in no group, so in no block
        o.exclue = ECARTEE;
        return;
    }
    if (nv.rang[d.p1] >= 0) o.col[o.nc] = nv.rang[d.p1], o.a[o.nc++] = -1;
    if (nv.rang[d.p2] >= 0) o.col[o.nc] = nv.rang[d.p2], o.a[o.nc++] = 1;
}

// Groups of unknowns tied by differences, with their members and rows in
// table order, as PRECISION forms its blocks. Returns the group count.
int groupes(resultat_nivellement* r) {
    const modele_lin& m = nv.modele;
    for (int k = 0; k < r->nu; k++) nv.chef[k] = k;
    for (int j = 0; j < tab.ndh; j++) {
        const ligne_lin& o = m.ligne[j];
        if (o.nc == 2) {
            int a = racine(o.col[0]), b = racine(o.col[1]);
            if (a != b) nv.chef[a > b ? a : b] = a < b ? a : b;
        }
    }
    int ng = 0;
    for (int k = 0; k < r->nu; k++) nv.groupe[k] = racine(k) == k ? ng++ : -1;
    for (int k = 0; k < r->nu; k++) nv.groupe[k] = nv.groupe[racine(k)];
    for (int g = 0; g <= ng; g++) nv.debut[g] = nv.odebut[g] = 0;
    for (int k = 0; k < r->nu; k++) nv.debut[nv.groupe[k] + 1]++;
    for (int j = 0; j < tab.ndh; j++) {
        const ligne_lin& o = m.ligne[j];
        nv.ogroupe[j] = o.nc > 0 ? nv.groupe[o.col[0]] : -1;
        if (nv.ogroupe[j] >= 0) nv.odebut[nv.ogroupe[j] + 1]++;
    }
    for (int g = 0; g < ng; g++) {
        nv.debut[g + 1] += nv.debut[g];
        nv.odebut[g + 1] += nv.odebut[g];
    }
    for (int g = 0; g < ng; g++) nv.place[g] = nv.debut[g], nv.oplace[g] = nv.odebut[g];
    for (int k = 0; k < r->nu; k++) nv.membres[nv.place[nv.groupe[k]]++] = k;
    for (int j = 0; j < tab.ndh; j++)
        if (nv.ogroupe[j] >= 0) nv.obs[nv.oplace[nv.ogroupe[j]]++] = j;
    return ng;
}

// One group's block: its heights and their variances, its rows' residuals
// and q_vv (into r->sv for now). 0 when it is singular.
int bloc(resultat_nivellement* r, const int* membres, int m, const int* obs, int no) {
    for (int j = 0; j < m; j++) nv.colonne[membres[j]] = j;
    if (nv.q.size() < (size_t)m * m) nv.q.resize((size_t)m * m);
    if (nv.dx.size() < (size_t)m) nv.dx.resize(m);
    double *dx = nv.dx.data(), *Q = nv.q.data();
    for (int j = 0; j < m; j++) nv.libre[j] = false;
    if (!inverse_bloc_creux(nv.modele, obs, no, nv.colonne, m, dx, Q, nv.libre)) return 0;
    for (int j = 0; j < m; j++) {
        int k = membres[j];
        r->z[k] = nv.appr[r->ip[k]] + dx[j];
        r->sz[k] = sqrt(Q[j + (size_t)m * j]);
    }
    for (int k = 0; k < no; k++) {
        const ligne_lin& o = nv.modele.ligne[obs[k]];
        double aqa = 0;
        for (int a = 0; a < o.nc; a++)
            for (int b = 0; b < o.nc; b++)
                aqa += o.a[a] * Q[nv.colonne[o.col[a]] + (size_t)m * nv.colonne[o.col[b]]] * o.a[b];
        r->sv[obs[k]] = 1 / o.p - aqa;
    }
    return 1;
}

// The height of point i as the levelling leaves it.
double hauteur(const resultat_nivellement* r, int i) {
    return nv.rang[i] >= 0 ? r->z[nv.rang[i]] : tab.tp[i].z;
}

}  // namespace

bool hauteur_donnee(int i) { return tab.tp[i].z != INCONNU && tab.tp[i].zdonne; }

void calcule_nivellement(resultat_nivellement* r) {
    r->etat = NIVELLEMENT_FAIT;
    r->faute = r->plus_grand = -1;
    r->nu = 0;
    int n = 0;
    for (int j = 0; j < tab.ndh; j++) n += en_usage(tab.tdh[j]);
    if (n == 0) {
        r->etat = SANS_DENIVELEE;
        return;
    }
    for (int j = 0; j < tab.ndh; j++) {
        if (!en_usage(tab.tdh[j])) continue;
        double s = sigma_dh(tab.tdh[j]);
        double p = 1 / (s * s);
        if (!(s > 0) || !std::isfinite(s) || !(p > 0) || !std::isfinite(p) ||
            !std::isfinite(tab.tdh[j].valeur)) {
            r->etat = SIGMA_INVALIDE;
            r->faute = j;
            return;
        }
    }
    if (!approche(r)) {
        r->etat = NON_RATTACHES;
        return;
    }
    for (int i = 0; i < tab.np; i++) nv.rang[i] = -1;
    for (int j = 0; j < tab.ndh; j++)
        if (en_usage(tab.tdh[j]))
            for (int e : {tab.tdh[j].p1, tab.tdh[j].p2}) nv.rang[e] = hauteur_donnee(e) ? -1 : 0;
    for (int i = 0; i < tab.np; i++) {
        if (nv.rang[i] < 0) continue;
        nv.rang[i] = r->nu;
        r->ip[r->nu++] = i;
    }
    nv.modele.nobs = tab.ndh;
    nv.modele.ndans = n;
    for (int j = 0; j < tab.ndh; j++) ligne(j);
    r->n = n;
    r->u = r->nu;
    r->r = r->n - r->u;
    int ng = groupes(r);
    for (int g = 0; g < ng; g++)
        if (!bloc(r, nv.membres + nv.debut[g], nv.debut[g + 1] - nv.debut[g], nv.obs + nv.odebut[g],
                  nv.odebut[g + 1] - nv.odebut[g])) {
            r->etat = SINGULIER;
            return;
        }
    r->chi2 = 0;
    double wmax = 0;
    for (int j = 0; j < tab.ndh; j++) {
        const denivelee& d = tab.tdh[j];
        const ligne_lin& o = nv.modele.ligne[j];
        if (!en_usage(d)) {
            r->v[j] = r->sv[j] = r->rd[j] = r->w[j] = 0;
            continue;
        }
        double qvv = nv.ogroupe[j] >= 0 ? r->sv[j] : 1 / o.p;  // between given heights: its own
        r->v[j] = hauteur(r, d.p2) - hauteur(r, d.p1) - d.valeur;
        r->chi2 += o.p * (r->v[j] * r->v[j]);
        r->rd[j] = qvv * o.p;
        if (!(r->rd[j] >= REDONDANCE_NULLE)) {  // nothing else controls it
            r->sv[j] = r->rd[j] = r->w[j] = 0;
            continue;
        }
        r->sv[j] = sqrt(qvv);
        r->w[j] = r->v[j] / r->sv[j];
        if (fabs(r->w[j]) > wmax) {
            wmax = fabs(r->w[j]);
            r->plus_grand = j;
        }
    }
    if (wmax > SEUIL_FAUTE) r->faute = r->plus_grand;
    if (r->r > 0) {
        r->bas = quantile_chi2(r->r, 0.025);
        r->haut = quantile_chi2(r->r, 0.975);
    }
}

static const char* nom(int i) { return tab.tp[i].nom; }

void cmd_niveler(const commande&) {
    resultat_nivellement& r = nv.rn;
    calcule_nivellement(&r);
    switch (r.etat) {
        case SANS_DENIVELEE:
            if (tab.ndh > 0)
                printf("# NIVELER: aucune denivelee en usage, toutes sont ecartees (REPRENDRE)\n");
            else
                printf("# NIVELER: aucune denivelee, par exemple DH(A,B)=1.234~0.002\n");
            return;
        case SIGMA_INVALIDE: {
            const denivelee& d = tab.tdh[r.faute];
            if (d.sigma == 0)
                printf(
                    "# NIVELER refuse: DH(%s,%s) prend SIGMADH=%lf, qui n'est pas un ecart-type "
                    "positif\n",
                    nom(d.p1), nom(d.p2), reg.sigmadh);
            else
                printf(
                    "# NIVELER refuse: DH(%s,%s) a un ecart-type qui ne donne pas de poids "
                    "fini\n",
                    nom(d.p1), nom(d.p2));
            return;
        }
        case NON_RATTACHES:
            printf("# NIVELER refuse: points rattaches a aucune hauteur connue:");
            for (int i = 0; i < tab.np; i++)
                if (r.libre[i]) printf(" %s", nom(i));
            printf("\n");
            return;
        case SINGULIER:
            printf("# NIVELER refuse: equations normales singulieres\n");
            return;
    }
    affiche("# Nivellement: %d differences, %d inconnues, surabondance %d\n", r.n, r.u, r.r);
    for (int k = 0; k < r.nu; k++) {
        pose_z_nivelee(tab.tp[r.ip[k]], r.z[k]);
        affiche("Z(%s)=%lf\n", nom(r.ip[k]), r.z[k]);
    }
    bool refuse = false;
    if (r.r > 0) {
        refuse = !(r.bas <= r.chi2 && r.chi2 <= r.haut);
        affiche("# Sigma0=%lf chi2=%lf [%lf, %lf] %s\n", sqrt(r.chi2 / r.r), r.chi2, r.bas, r.haut,
                refuse ? "refuse" : "accepte");
    } else {
        affiche("# Sigma0 indetermine (surabondance 0)\n");
    }
    for (int k = 0; k < r.nu; k++) affiche("# %s: sz=%lf\n", nom(r.ip[k]), r.sz[k]);
    for (int j = 0; j < tab.ndh; j++) {
        const denivelee& d = tab.tdh[j];
        if (!en_usage(d)) continue;  // as if removed
        affiche("# DH(%s,%s) v=%lf sv=%lf r=%lf w=%lf%s\n", nom(d.p1), nom(d.p2), r.v[j], r.sv[j],
                r.rd[j], r.w[j], j == r.faute ? " FAUTE?" : "");
    }
    if (refuse && r.plus_grand >= 0) {
        const denivelee& d = tab.tdh[r.plus_grand];
        affiche("# Faute probable: DH(%s,%s)\n", nom(d.p1), nom(d.p2));
    }
}
