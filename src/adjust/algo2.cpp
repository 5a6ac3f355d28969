// Algorithm 2: the points visited in turn, one per iteration, each trying the
// four diagonal positions at half a step; one step for all, halved whenever
// the visited point finds nothing better.
#include "adjust/algo2.h"

#include "adjust/etat.h"
#include "adjust/interruption.h"
#include "adjust/simult.h"
#include "commands/settings.h"
#include "graphw/graphw.h"

// The four trials move the visited point only: they are evaluated together,
// and the winner is adopted as it was evaluated.
static void resol2_avec(const evaluateur& ev) {
    double step = depart_grille();
    ev.depart();
    int q = -1, qd = -1;  // the visited point, the last one that tried positions
    coord dernier{};      // its last trial
    for (int iter = 1; iter < MAXITER; iter++) {
        if (interrompu()) break;
        q++;
        if (q >= res.npt) q = 0;
        double e0 = ev.estim();
        int gagne = -1;
        coord pos[4];
        double e[4];
        // npt = 0 leaves nothing to vary: only the step shrinks.
        if (res.npt > 0) {
            for (int t = 0; t < 4; t++) {
                int i = t >> 1, j = t & 1;
                pos[t] = res.estim[q];
                pos[t].x += (i - Hg) * step;
                pos[t].y += (j - Hg) * step;
            }
            ev.essais(q, pos, 4, e, 0);
            for (int t = 0; t < 4; t++)
                if (e0 > e[t]) {
                    e0 = e[t];
                    gagne = t;
                }
            qd = q;
            dernier = pos[3];
        }
        bool change =
            gagne >= 0 && (pos[gagne].x != res.estim[q].x || pos[gagne].y != res.estim[q].y);
        if (!change) {
            step = step * 0.5;
            if (reg.eqstop > step) break;
        }
        if (gagne >= 0) {
            res.estim[q] = pos[gagne];
            ev.adopte(q, gagne, e[gagne]);
        }
        for (int p = 0; p < res.npt; p++) plotpoint(res.estim[p]);
    }
    // What the trials leave in trial: estim, the last visited point at its last trial.
    copie(rech.trial, res.estim);
    if (qd >= 0) rech.trial[qd] = dernier;
}

void resol2() {
    const evaluateur& ev = *rech.ev;
    resol2_avec(ev);
    ev.fin();
}
