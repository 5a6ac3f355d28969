// Observations linearised at trial coordinates. Computed values, misclosures
// and weights are those of the misfit (same geometry, same circle constant,
// same effective sigma); derivatives are analytic.
#include "moindres/lineaire.h"

#include <cmath>
#include <cstdio>

#include "adjust/ecart.h"
#include "survey/geometrie.h"

// Grads per radian with the stored circle constant, as angleg converts.
static constexpr double GRADS = 200 / PI;

// Adds d computed / d (x, y) of point ip to the row, when ip is being computed;
// an unknown coordinate already in the row gets the sum.
static void derivee(ligne_lin* r, int ip, double ax, double ay) {
    int k = tab.tp[ip].ninc;
    if (k < 0) return;
    int c[2] = {2 * k, 2 * k + 1};
    double a[2] = {ax, ay};
    for (int j = 0; j < 2; j++) {
        int m = 0;
        while (m < r->nc && r->col[m] != c[j]) m++;
        if (m == r->nc) {
            r->col[r->nc] = c[j];
            r->a[r->nc++] = a[j];
        } else {
            r->a[m] += a[j];
        }
    }
}

// Derivatives of the bearing p -> q (grads) by q's x and y; p's are their negatives.
static void d_gisement(coord p, coord q, double* ax, double* ay) {
    double dx = q.x - p.x, dy = q.y - p.y;
    double d2 = dx * dx + dy * dy;
    *ax = GRADS * (dy / d2);
    *ay = GRADS * (-dx / d2);
}

static int fini(const ligne_lin* r) {
    if (!std::isfinite(r->p) || !std::isfinite(r->l)) return 0;
    for (int j = 0; j < r->nc; j++)
        if (!std::isfinite(r->a[j])) return 0;
    return 1;
}

// Observation i at t; derivatives only when asked.
static void evalue(int i, const coord* t, ligne_lin* r, bool derivees) {
    const donnee& o = tab.td[i];
    r->nc = 0;
    if (!en_usage(o)) {
        r->exclue = ECARTEE;
        return;
    }
    if (o.type != 'D' && o.type != 'A' && o.type != 'G') {
        r->exclue = GENRE_INCONNU;
        return;
    }
    coord p1 = position(o.p1, t);
    coord p2 = position(o.p2, t);
    coord p3 = o.type == 'A' ? position(o.p3, t) : p1;
    if (!connu(p1) || !connu(p2) || !connu(p3)) {
        r->exclue = SANS_POSITION;
        return;
    }
    if (o.type == 'A' ? confondus(p1, p2) || confondus(p1, p3) : confondus(p1, p2)) {
        r->exclue = o.type == 'A' ? SOMMET_CONFONDU : POINTS_CONFONDUS;
        return;
    }
    if (!(o.facteur > 0)) {
        r->exclue = FACTEUR_NUL;
        return;
    }
    r->sigma = sigma_ecart(o);
    r->p = o.facteur / (r->sigma * r->sigma);
    if (o.type == 'D') {
        r->l = o.valeur - dist(p1, p2);
        if (derivees) {
            double dx = p2.x - p1.x, dy = p2.y - p1.y, d = dist(p1, p2);
            derivee(r, o.p1, -dx / d, -dy / d);
            derivee(r, o.p2, dx / d, dy / d);
        }
    } else if (o.type == 'G') {
        r->l = pm200(o.valeur - angleg(p1, p2));
        if (derivees) {
            double ax, ay;
            d_gisement(p1, p2, &ax, &ay);
            derivee(r, o.p1, -ax, -ay);
            derivee(r, o.p2, ax, ay);
        }
    } else {  // at p1, from p2 to p3: bearing to p3 minus bearing to p2
        r->l = pm200(o.valeur - (angleg(p1, p3) - angleg(p1, p2)));
        if (derivees) {
            double bx, by, cx, cy;
            d_gisement(p1, p2, &bx, &by);
            d_gisement(p1, p3, &cx, &cy);
            derivee(r, o.p1, bx - cx, by - cy);
            derivee(r, o.p2, -bx, -by);
            derivee(r, o.p3, cx, cy);
        }
    }
    r->exclue = r->p > 0 && fini(r) ? DEDANS : NON_FINI;
}

void linearise_obs(int i, const coord* t, ligne_lin* r) { evalue(i, t, r, true); }

void lineariser(const coord* t, modele_lin* m) {
    m->nobs = tab.nd;
    m->ndans = 0;
    for (int i = 0; i < tab.nd; i++) {
        evalue(i, t, &m->ligne[i], true);
        if (m->ligne[i].exclue == DEDANS) m->ndans++;
    }
}

double objectif(const coord* t) {
    double s = 0;
    for (int i = 0; i < tab.nd; i++) {
        ligne_lin r;
        evalue(i, t, &r, false);
        if (r.exclue == DEDANS) s += r.p * (r.l * r.l);
    }
    return s;
}

double objectif_du_modele(const modele_lin& m) {
    double s = 0;
    for (int i = 0; i < m.nobs; i++) {
        const ligne_lin& r = m.ligne[i];
        if (r.exclue == DEDANS ||
            (r.exclue == NON_FINI && r.p > 0 && std::isfinite(r.p) && std::isfinite(r.l)))
            s += r.p * (r.l * r.l);
    }
    return s;
}

const char* nom_obs(int i, char* texte, size_t taille) {
    const donnee& o = tab.td[i];
    if (o.type == 'A')
        snprintf(texte, taille, "ANGLE(%s,%s,%s)", tab.tp[o.p2].nom, tab.tp[o.p1].nom,
                 tab.tp[o.p3].nom);
    else if (o.type == 'D' || o.type == 'G')
        snprintf(texte, taille, "%s(%s,%s)", o.type == 'D' ? "D" : "G", tab.tp[o.p1].nom,
                 tab.tp[o.p2].nom);
    else
        snprintf(texte, taille, "OBSERVATION(%d)", i);
    return texte;
}

const char* texte_exclusion(int e) {
    switch (e) {
        case SANS_POSITION:
            return "un point sans position";
        case SOMMET_CONFONDU:
            return "sommet confondu avec un point vise";
        case POINTS_CONFONDUS:
            return "points confondus";
        case FACTEUR_NUL:
            return "facteur de poids nul ou negatif";
        case NON_FINI:
            return "poids ou valeur non finis";
        case GENRE_INCONNU:
            return "genre inconnu";
    }
    return "";
}

bool pesable(const donnee& o) {
    double sg = sigma_ecart(o), poids = o.facteur / (sg * sg);
    return o.facteur > 0 && poids > 0 && std::isfinite(poids) && std::isfinite(o.valeur);
}

void nomme_exclues(const modele_lin& m, bool (*nommee)(int exclue)) {
    char nom[MAXNOMOBS];
    for (int i = 0; i < m.nobs; i++)
        if (nommee(m.ligne[i].exclue))
            affiche("# %s ecartee: %s\n", nom_obs(i, nom, sizeof nom), texte_exclusion(m.ligne[i].exclue));
}
