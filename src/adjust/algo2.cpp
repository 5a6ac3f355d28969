#include "adjust/algo2.h"

#include "adjust/ecart.h"
#include "adjust/fils.h"
#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "adjust/simult.h"
#include "commands/settings.h"
#include "graphw/graphw.h"

static const double Hg = 0.5;  // offsets (i - Hg) * step: half a step either way

static void copie(coord* dst, const coord* src) {
    for (int p = 0; p < npt; p++) dst[p] = src[p];
}

// The plain search: every trial array built in full, every term evaluated by ecart.
static void resol2_plein() {
    double step = depart_grille();
    int q = -1;
    for (int iter = 1; iter < 20000; iter++) {
        if (interrompu()) return;
        q++;
        if (q >= npt) q = 0;
        copie(best, estim);
        double e0 = ecart_plein(estim);
        // npt = 0 leaves nothing to vary: only the step shrinks.
        if (npt > 0)
            for (int i = 0; i <= 1; i++)
                for (int j = 0; j <= 1; j++) {
                    copie(trial, estim);
                    trial[q].x += (i - Hg) * step;
                    trial[q].y += (j - Hg) * step;
                    double e1 = ecart_plein(trial);
                    if (e0 > e1) {
                        e0 = e1;
                        copie(best, trial);
                    }
                }
        if (!best_change()) {
            step = step * 0.5;
            if (eqstop > step) return;
        }
        copie(estim, best);
        for (int p = 0; p < npt; p++) plotpoint(estim[p]);
    }
}

// The four trials move the visited point only: each costs that point's
// observations, evaluated together from the kept estimate.
static void resol2_incr() {
    travail& w = travaux[0];
    double step = depart_grille();
    base_depart(w);
    int q = -1, qd = -1;  // the visited point, the last one that tried positions
    coord dernier{};      // its last trial
    for (int iter = 1; iter < 20000; iter++) {
        if (interrompu()) return;
        q++;
        if (q >= npt) q = 0;
        double e0 = base_ecart_de(base_estim, w);
        int gagne = -1;
        coord pos[4];
        double e[4];
        if (npt > 0) {
            for (int t = 0; t < 4; t++) {
                int i = t >> 1, j = t & 1;
                pos[t] = estim[q];
                pos[t].x += (i - Hg) * step;
                pos[t].y += (j - Hg) * step;
            }
            base_essais(base_estim, q, pos, 4, e, w);
            for (int t = 0; t < 4; t++)
                if (e0 > e[t]) {
                    e0 = e[t];
                    gagne = t;
                }
            qd = q;
            dernier = pos[3];
        }
        bool change = gagne >= 0 && (pos[gagne].x != estim[q].x || pos[gagne].y != estim[q].y);
        if (!change) {
            step = step * 0.5;
            if (eqstop > step) break;
        }
        if (gagne >= 0) {
            estim[q] = pos[gagne];
            base_adopte(base_estim, q, pos[gagne], gagne, e[gagne], w);
        }
        for (int p = 0; p < npt; p++) plotpoint(estim[p]);
    }
    // What the trials leave in trial: estim, the last visited point at its last trial.
    for (int p = 0; p < npt; p++) trial[p] = estim[p];
    if (qd >= 0) trial[qd] = dernier;
}

void resol2() {
    if (essai_plein) {
        resol2_plein();
    } else {
        resol2_incr();
        compte_travail(travaux[0]);
    }
}
