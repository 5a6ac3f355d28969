#include "adjust/dg.h"

#include <cmath>
#include <cstdio>

#include "adjust/ecart.h"
#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "adjust/simult.h"
#include "commands/settings.h"
#include "graphw/graphw.h"

constexpr int MAXPASSES_DG = 20000;  // passes 1 to 19999, like the other searches

static void copie(coord* dst, const coord* src) {
    for (int p = 0; p < npt; p++) dst[p] = src[p];
}

// Moves point p once along the negative gradient of the misfit; returns 1 when
// the point counts as converged.
static int descend(int p, double h, double vinit) {
    double e0 = ecart_essai(estim);
    copie(trial, estim);
    trial[p].x += h;
    double ex = ecart_essai(trial);
    trial[p].x -= h;
    trial[p].y += h;
    double ey = ecart_essai(trial);
    double gx = -(ex - e0) / h;
    double gy = -(ey - e0) / h;
    double gn = sqrt(gx * gx + gy * gy);

    double v = vinit;
    copie(trial, estim);
    trial[p].x += gx * v;
    trial[p].y += gy * v;
    double e1 = ecart_essai(trial);
    double ebest, vbest;
    if (e0 > e1) {
        // The first step helps: double it while that keeps helping.
        ebest = e1;
        vbest = v;
        int k = 0;
        do {
            k += 1;
            trial[p] = estim[p];
            v = 2 * v;
            trial[p].x += gx * v;
            trial[p].y += gy * v;
            e1 = ecart_essai(trial);
            if (ebest < e1 || (deplinit > 0 && gn * v > deplinit)) break;
            ebest = e1;
            vbest = v;
            k += 1;
        } while (k < 10);
        if (deplinit > 0 && gn * vbest > deplinit) vbest = deplinit / gn;
    } else {
        // Too long: cap it, then halve it while it does not help. A zero
        // gradient moves nothing whatever the cap, so it is not divided by.
        if (deplinit != 0 && gn != 0 && v > deplinit / gn) {
            v = deplinit / gn;
            trial[p] = estim[p];
            trial[p].x += gx * v;
            trial[p].y += gy * v;
        }
        ebest = e1;
        vbest = v;
        if (e0 < e1)
            for (int m = 0; m < 10; m++) {
                trial[p] = estim[p];
                v = v / 2;
                trial[p].x += gx * v;
                trial[p].y += gy * v;
                e1 = ecart_essai(trial);
                if (e0 > e1 || eqstop > gn * vbest || ecartstop > e1) {
                    ebest = e1;
                    vbest = v;
                    break;
                }
            }
    }
    estim[p].x += gx * vbest;
    estim[p].y += gy * vbest;
    printf("\recart=%lf ", ebest);
    fflush(stdout);
    plotpoint(estim[p]);

    if ((gx * gx + gy * gy) * (v * v) < eqstop * eqstop) return 1;
    return ecartstop > ecart_essai(estim) ? 1 : 0;
}

void resoldg() {
    static int fini[MAXPOINTS];
    double h = sigmad;  // difference step, metres
    double vinit = vitessedg > 0 ? vitessedg : dmoy;
    ecart_prepare();
    for (int p = 0; p < npt; p++)
        if (!connu(estim[p])) estim[p] = C;
    for (int passe = 1;; passe++) {
        for (int p = 0; p < npt; p++) {
            if (interrompu()) return;
            fini[p] = descend(p, h, vinit);
        }
        bool tous = true;
        for (int p = 0; p < npt; p++)
            if (!fini[p]) tous = false;
        if (tous || passe + 1 >= MAXPASSES_DG) {
            printf("# e = %lf\n", ecart_essai(estim));
            if (!tous)
                printf("# DG: arret apres %d passes sans convergence (ESTOP=%lf, ECARTSTOP=%lf)\n",
                       passe, eqstop, ecartstop);
            return;
        }
    }
}
