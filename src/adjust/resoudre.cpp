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

coord estim[MAXPOINTS];
int npt = 0;
int n = 0;
double dmoy = 0;
double xmin, xmax, ymin, ymax, xspan, yspan, xscale, yscale;

void reset_resoudre() {
    for (coord& e : estim) e = coord{0, 0, 0};
    npt = n = 0;
    dmoy = 0;
    xmin = xmax = ymin = ymax = xspan = yspan = xscale = yscale = 0;
}

void init_resoudre() {
    double x0 = 999999999.0, y0 = 999999999.0, x1 = -999999999.0, y1 = -999999999.0;
    double sx = 0, sy = 0;
    int k = 0;
    for (int i = 0; i < np; i++) {
        if (!connu(coordpoint(i))) continue;
        const point& p = tp[i];
        if (x0 > p.x) x0 = p.x;
        if (x1 < p.x) x1 = p.x;
        if (y0 > p.y) y0 = p.y;
        if (y1 < p.y) y1 = p.y;
        k++;
        sx += p.x;
        sy += p.y;
    }
    n = k;
    // With no known point the centre would be 0/0: the mapping and the mean
    // distance keep their values, and the callers refuse to compute.
    if (n == 0) return;
    xmin = x0;
    xmax = x1;
    ymin = y0;
    ymax = y1;
    C.x = sx / n;
    C.y = sy / n;
    xspan = xmax - xmin;
    yspan = ymax - ymin;
    xscale = width / xspan;
    yscale = height / yspan;
    scale = yscale < xscale ? yscale : xscale;
    scale = echelle * scale;
    dmoy = 0;
    coord centre{C.x, C.y, 0};
    for (int i = 0; i < np; i++) {
        coord c = coordpoint(i);
        if (!connu(c)) continue;
        dmoy += dist(c, centre);
        plotpointname(c, tp[i].nom);
    }
    dmoy = dmoy / n;
    if (dmoy == 0) dmoy = 1.0;
}

void resol() {
    if (strcmp(algo, "SIMULT") == 0)
        resol1();
    else if (strcmp(algo, "2") == 0)
        resol2();
    else if (strcmp(algo, "EXP") == 0)
        resolexp();
    else if (strcmp(algo, "DG") == 0)
        resoldg();
    else if (strcmp(algo, "PA") == 0)
        resolpa();
    else if (strcmp(algo, "29") == 0)
        resol29();
}

int algo_possible(int count) {
    if (strcmp(algo, "PA") == 0) return pa_possible(count);
    return 1;
}

int numerote_inconnus() {
    int k = 0;
    for (int i = 0; i < np; i++) tp[i].ninc = connu(coordpoint(i)) ? -1 : k++;
    return k;
}

void resoudre(int flag) {
    init_resoudre();
    if (n == 0) {
        printf("# Aucun point connu: resolution impossible\n");
        return;
    }
    int inconnus = np - n;
    if (!algo_possible(inconnus)) return;
    garde_points();
    npt = inconnus;
    printf("# %d points inconnus\n", npt);
    numerote_inconnus();
    for (int i = 0; i < np; i++) estim[i] = coord{INCONNU, INCONNU, INCONNU};
    debut_calcul();
    resol();
    int utilisable = resultat_utilisable(npt);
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
        const coord& e = estim[k];
        if (std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.z)) continue;
        printf("# Position calculee non finie: points inchanges\n");
        return 0;
    }
    return 1;
}

void copie_estimations() {
    for (int i = 0; i < np; i++) {
        point& p = tp[i];
        if (p.ninc < 0) continue;
        p.x = estim[p.ninc].x;
        p.y = estim[p.ninc].y;
        p.z = estim[p.ninc].z;
    }
}

void affiche_calcules() {
    for (int i = 0; i < np; i++) {
        const point& p = tp[i];
        if (p.ninc < 0) continue;
        affiche("X(%s)=%lf\nY(%s)=%lf\n", p.nom, p.x, p.nom, p.y);
        plotpointname(coordpoint(i), p.nom);
    }
}
