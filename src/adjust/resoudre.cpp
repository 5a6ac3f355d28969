// The resolution driver: measures the known points (centre, plot scale, mean
// distance), numbers the unknown ones, runs the algorithm named by ALGO and
// copies the estimates back into the points table.
#include "adjust/resoudre.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "adjust/algo2.h"
#include "adjust/algo29.h"
#include "adjust/dg.h"
#include "adjust/exp.h"
#include "adjust/interruption.h"
#include "adjust/pa.h"
#include "adjust/simult.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "survey/geometrie.h"


void reset_resoudre() {
    for (coord& e : res.estim) e = coord{0, 0, 0};
    res.npt = res.n = 0;
    res.C = coord{0, 0, 0};
    res.dmoy = 0;
    res.xmin = res.xmax = res.ymin = res.ymax = res.xspan = res.yspan = res.xscale = res.yscale = 0;
}

void init_resoudre() {
    double x0 = 999999999.0, y0 = 999999999.0, x1 = -999999999.0, y1 = -999999999.0;
    int k = 0;
    for (int i = 0; i < tab.np; i++) {
        if (!connu(coordpoint(i))) continue;
        const point& p = tab.tp[i];
        if (x0 > p.x) x0 = p.x;
        if (x1 < p.x) x1 = p.x;
        if (y0 > p.y) y0 = p.y;
        if (y1 < p.y) y1 = p.y;
        k++;
    }
    res.n = k;
    // With no known point the centre would be 0/0: the mapping and the mean
    // distance keep their values, and the callers refuse to compute.
    if (res.n == 0) return;
    res.xmin = x0;
    res.xmax = x1;
    res.ymin = y0;
    res.ymax = y1;
    coord centre;
    double somme;
    centre_des_connus(false, &centre, &somme);
    res.C.x = centre.x;
    res.C.y = centre.y;
    carte.C = res.C;
    res.xspan = res.xmax - res.xmin;
    res.yspan = res.ymax - res.ymin;
    res.xscale = LARGEUR / res.xspan;
    res.yscale = HAUTEUR / res.yspan;
    carte.scale = res.yscale < res.xscale ? res.yscale : res.xscale;
    carte.scale = reg.echelle * carte.scale;
    for (int i = 0; i < tab.np; i++) {
        coord c = coordpoint(i);
        if (connu(c)) plotpointname(c, tab.tp[i].nom);
    }
    res.dmoy = somme / res.n;
    if (res.dmoy == 0) res.dmoy = 1.0;
}

void resol() {
    if (strcmp(reg.algo, "SIMULT") == 0)
        resol1();
    else if (strcmp(reg.algo, "2") == 0)
        resol2();
    else if (strcmp(reg.algo, "EXP") == 0)
        resolexp();
    else if (strcmp(reg.algo, "DG") == 0)
        resoldg();
    else if (strcmp(reg.algo, "PA") == 0)
        resolpa();
    else if (strcmp(reg.algo, "29") == 0)
        resol29();
}

int algo_possible(int count) {
    if (strcmp(reg.algo, "PA") == 0) return pa_possible(count);
    return 1;
}

int numerote_inconnus() {
    int k = 0;
    for (int i = 0; i < tab.np; i++) tab.tp[i].ninc = connu(coordpoint(i)) ? -1 : k++;
    return k;
}

void resoudre(int flag) {
    init_resoudre();
    if (res.n == 0) {
        printf("# Aucun point connu: resolution impossible\n");
        return;
    }
    int inconnus = tab.np - res.n;
    if (!algo_possible(inconnus)) return;
    garde_points();
    res.npt = inconnus;
    printf("# %d points inconnus\n", res.npt);
    numerote_inconnus();
    for (int i = 0; i < tab.np; i++) res.estim[i] = coord{INCONNU, INCONNU, INCONNU};
    debut_calcul();
    resol();
    int utilisable = resultat_utilisable(res.npt);
    fin_calcul();
    if (!utilisable) return;
    copie_estimations();
    if (flag) affiche_calcules();
}

int resultat_utilisable(int count) {
    if (interrompu()) {
        rend_points();
        calcul_interrompu();
        return 0;
    }
    if (!estimations_finies(count)) {
        rend_points();
        return 0;
    }
    return 1;
}

int estimations_finies(int count) {
    for (int k = 0; k < count; k++) {
        const coord& e = res.estim[k];
        if (std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.z)) continue;
        printf("# Position calculee non finie: points inchanges\n");
        return 0;
    }
    return 1;
}

void cmd_resoudre(const commande&) { resoudre(1); }

void copie_estimations() {
    for (int i = 0; i < tab.np; i++) {
        point& p = tab.tp[i];
        if (p.ninc < 0) continue;
        p.x = res.estim[p.ninc].x;
        p.y = res.estim[p.ninc].y;
        pose_z_calculee(p, res.estim[p.ninc].z);
    }
}

void affiche_calcules() {
    for (int i = 0; i < tab.np; i++) {
        const point& p = tab.tp[i];
        if (p.ninc < 0) continue;
        affiche("X(%s)=%lf\nY(%s)=%lf\n", p.nom, p.x, p.nom, p.y);
        plotpointname(coordpoint(i), p.nom);
    }
}
