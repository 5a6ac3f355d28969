// The reports DONNEES, RESIDUS, PONDER and POINTS. Their lines are lines of
// the command language, so that a listing can be read back as input.
#include "commands/rapports.h"

#include <cmath>
#include <cstdio>

#include "adjust/ecart.h"
#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "edition.h"
#include "survey/geometrie.h"

// DONNEES: distances and angles with their stored sigma; bearings are not listed.
void cmd_donnees(const commande&) {
    for (int i = 0; i < tab.nd; i++) {
        const donnee& o = tab.td[i];
        if (!en_usage(o)) continue;
        if (o.type == 'D')
            affiche("D(%s,%s)=%lf~%lf\n", tab.tp[o.p1].nom, tab.tp[o.p2].nom, o.valeur, o.sigma);
        else if (o.type == 'A')
            affiche("ANGLE(%s,%s,%s)=%lf~%lf\n", tab.tp[o.p2].nom, tab.tp[o.p1].nom, tab.tp[o.p3].nom, o.valeur,
                    o.sigma);
    }
}

// POINTS: every coordinate that is known, point by point in table order.
void cmd_points(const commande&) {
    for (int i = 0; i < tab.np; i++) {
        const point& p = tab.tp[i];
        if (p.x != INCONNU) affiche("X(%s)=%lf\n", p.nom, p.x);
        if (p.y != INCONNU) affiche("Y(%s)=%lf\n", p.nom, p.y);
        if (p.z != INCONNU) affiche("Z(%s)=%lf\n", p.nom, p.z);
    }
}

// One residual line's annotation: computed value, residual and the flag when
// the residual exceeds 2.58 standard deviations. Room for two numbers as long
// as "%lf" makes them (the largest double has 309 digits before the point).
static constexpr size_t ANNOTATION = 2 * (1 + 309 + 1 + 6) + 32;

static void annote(char* texte, size_t taille, double calcule, double r, double sigma) {
    const char* drapeau = fabs(r) > 2.58 * sigma ? "TOL.DEP." : "";
    snprintf(texte, taille, " %lf cal. res=%lf %s", calcule, r, drapeau);
}

// RESIDUS: every distance and angle against the current coordinates, then the
// global residual and the misfit of the last resolution's estimates. The
// earlier edition keeps none of the residuals.
void cmd_residus(const commande&) {
    double S = 0;
    for (int i = 0; i < tab.nd; i++) {
        const donnee& o = tab.td[i];
        if constexpr (!ancienne) rapport.residu[i] = 0;
        if ((o.type != 'D' && o.type != 'A') || !en_usage(o)) continue;
        double sigma = sigma_effectif(o);
        char texte[ANNOTATION] = "";
        if (o.type == 'D') {
            coord p = coordpoint(o.p1), q = coordpoint(o.p2);
            if (connu(p) && connu(q)) {
                double c = dist(p, q);
                double r = c - o.valeur;
                if constexpr (!ancienne) rapport.residu[i] = r;
                S += r * r;
                annote(texte, sizeof texte, c, r, sigma);
            }
            affiche("D(%s,%s)=%lf~%lf obs.%s\n", tab.tp[o.p1].nom, tab.tp[o.p2].nom, o.valeur, sigma,
                    texte);
        } else {
            coord s = coordpoint(o.p1), p = coordpoint(o.p2), q = coordpoint(o.p3);
            if (connu(s) && connu(p) && connu(q)) {
                double c = angle3g(s, p, q);
                double r = c - o.valeur;
                if constexpr (!ancienne) rapport.residu[i] = r;
                S += r * r;
                annote(texte, sizeof texte, c, r, sigma);
            }
            affiche("ANGLE(%s,%s,%s)=%lf~%lf obs.%s\n", tab.tp[o.p2].nom, tab.tp[o.p1].nom, tab.tp[o.p3].nom,
                    o.valeur, sigma, texte);
        }
    }
    double global = sqrt(S);
    if constexpr (!ancienne) rapport.residug = global;
    affiche("# Residu global: %lf, ecart: %lf\n", global, ecart(res.estim));
}

// PONDER: every sigma rescaled by the square of its share of the global
// residual of the last RESIDUS; standard output only.
void cmd_ponder(const commande&) {
    if (rapport.residug == 0) {
        printf("# Residu global nul: ecarts types inchanges, lancez RESIDUS d'abord\n");
        return;
    }
    const int n = nd_en_usage();
    for (int i = 0; i < tab.nd; i++) {
        donnee& o = tab.td[i];
        if (!en_usage(o)) continue;
        double sigma = sigma_effectif(o);
        double t = rapport.residu[i] * n / rapport.residug;
        double f = t * t;
        printf("%d : %lf * %lf", i, sigma, f);
        o.sigma = f * sigma;
        printf(" = %lf\n", o.sigma);
    }
}
