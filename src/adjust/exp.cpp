#include "adjust/exp.h"

#include <cstdio>

#include "adjust/ecart.h"
#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "adjust/simult.h"
#include "commands/settings.h"
#include "edition.h"
#include "graphw/graphw.h"

static void copie(coord* dst, const coord* src) {
    for (int p = 0; p < npt; p++) dst[p] = src[p];
}

// A fixed set of positions whose misfit is shown before the search starts.
static const double essai[6][2] = {
    {513528.16, 148410.07}, {513743.91, 149198.96}, {513584.08, 148785.01},
    {515033.54, 149230.72}, {514931.55, 148388.74}, {513526.03, 148412.73},
};

void resolexp() {
    static double pas[MAXPOINTS];  // step of each point, metres
    ecart_prepare();
    double ex = 2.0 * dmoy;
    printf("# ex=%lf\n", ex);
    for (int p = 0; p < npt; p++) {
        pas[p] = ex;
        if (!connu(estim[p])) estim[p] = C;
    }
    for (int k = 0; k < 6; k++) {
        trial[k].x = essai[k][0];
        trial[k].y = essai[k][1];
    }
    printf("test: e=%lf\n", ecart_essai(trial));

    double eb = ecart_essai(estim);  // best misfit of the last point visited
    for (int iter = 1; iter < 30000; iter++) {
        for (int p = 0; p < npt; p++) {
            if (interrompu()) return;
            eb = ecart_essai(estim);
            copie(best, estim);
            int bestk = 0;
            for (int k = 1; k <= 2; k++)
                for (int sx = -1; sx <= 1; sx += 2)
                    for (int sy = -1; sy <= 1; sy += 2) {
                        copie(trial, estim);
                        trial[p].x += k * sx * pas[p];
                        trial[p].y += k * sy * pas[p];
                        double e1 = ecart_essai(trial);
                        if (eb > e1) {
                            eb = e1;
                            bestk = k;
                            copie(best, trial);
                        }
                    }
            // No gain: much shorter; the near move won: shorter; the far one: longer.
            if (bestk == 0)
                pas[p] = pas[p] / 4.0;
            else if (bestk == 1)
                pas[p] = pas[p] / 2.0;
            else
                pas[p] = pas[p] * 2.0;
            copie(estim, best);
            for (int q = 0; q < npt; q++) plotpoint(estim[q]);
        }
        double exm = 0;
        for (int p = 0; p < npt; p++)
            if (pas[p] > exm) exm = pas[p];
        if (eqstop > exm) return;
        if constexpr (ancienne) {
            printf("\rexm=%lf m=%lf ", exm, eb);
            fflush(stdout);
        }
    }
}
