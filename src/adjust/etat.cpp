/*
 * Defines the shared resolution state, the reset of still unknown estimates to its centre, and the
 * averaging of positioned points with their spread.
 */
#include "adjust/etat.h"

#include "survey/geometrie.h"

resolution res;

void depart_au_centre() {
    for (int p = 0; p < res.npt; p++)
        if (!connu(res.estim[p])) res.estim[p] = res.C;
}

int centre_des_connus(bool fixes_seuls, coord* c, double* somme) {
    auto compte = [fixes_seuls](int i) {
        return connu(coordpoint(i)) && (!fixes_seuls || tab.tp[i].ninc < 0);
    };
    int n = 0;
    *c = coord{0, 0, 0};
    for (int i = 0; i < tab.np; i++) {
        if (!compte(i)) continue;
        c->x += tab.tp[i].x;
        c->y += tab.tp[i].y;
        n++;
    }
    // With no point counted, the division would give NaN; skipping it leaves the origin.
    if (n > 0) {
        c->x /= n;
        c->y /= n;
    }
    *somme = 0;
    // A second pass, since distances need the finished mean; the same filter keeps both over the
    // same points.
    for (int i = 0; i < tab.np; i++)
        if (compte(i)) *somme += dist(coordpoint(i), *c);
    return n;
}
