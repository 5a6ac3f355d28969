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
    for (int p = 0; p < res.npt; p++) dst[p] = src[p];
}

// The plain search: every trial array built in full, every term evaluated by ecart.
static void resol2_plein() {
    double step = depart_grille();
    int q = -1;
    for (int iter = 1; iter < MAXITER; iter++) {
        if (interrompu()) return;
        q++;
        if (q >= res.npt) q = 0;
        copie(rech.best, res.estim);
        double e0 = ecart_plein(res.estim);
        // npt = 0 leaves nothing to vary: only the step shrinks.
        if (res.npt > 0)
            for (int i = 0; i <= 1; i++)
                for (int j = 0; j <= 1; j++) {
                    copie(rech.trial, res.estim);
                    rech.trial[q].x += (i - Hg) * step;
                    rech.trial[q].y += (j - Hg) * step;
                    double e1 = ecart_plein(rech.trial);
                    if (e0 > e1) {
                        e0 = e1;
                        copie(rech.best, rech.trial);
                    }
                }
        if (!best_change()) {
            step = step * 0.5;
            if (reg.eqstop > step) return;
        }
        copie(res.estim, rech.best);
        for (int p = 0; p < res.npt; p++) plotpoint(res.estim[p]);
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
    for (int iter = 1; iter < MAXITER; iter++) {
        if (interrompu()) return;
        q++;
        if (q >= res.npt) q = 0;
        double e0 = base_ecart_de(base_estim, w);
        int gagne = -1;
        coord pos[4];
        double e[4];
        if (res.npt > 0) {
            for (int t = 0; t < 4; t++) {
                int i = t >> 1, j = t & 1;
                pos[t] = res.estim[q];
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
        bool change = gagne >= 0 && (pos[gagne].x != res.estim[q].x || pos[gagne].y != res.estim[q].y);
        if (!change) {
            step = step * 0.5;
            if (reg.eqstop > step) break;
        }
        if (gagne >= 0) {
            res.estim[q] = pos[gagne];
            base_adopte(base_estim, q, pos[gagne], gagne, e[gagne], w);
        }
        for (int p = 0; p < res.npt; p++) plotpoint(res.estim[p]);
    }
    // What the trials leave in trial: estim, the last visited point at its last trial.
    for (int p = 0; p < res.npt; p++) rech.trial[p] = res.estim[p];
    if (qd >= 0) rech.trial[qd] = dernier;
}

void resol2() {
    if (essai_plein) {
        resol2_plein();
    } else {
        resol2_incr();
        compte_travail(travaux[0]);
    }
}
