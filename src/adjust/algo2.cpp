#include "adjust/algo2.h"

#include "adjust/ecart.h"
#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "adjust/simult.h"
#include "commands/settings.h"
#include "graphw/graphw.h"

static const double Hg = 0.5;  // offsets (i - Hg) * step: half a step either way

static void copie(coord* dst, const coord* src) {
    for (int p = 0; p < npt; p++) dst[p] = src[p];
}

void resol2() {
    double step = deplinit > 0 ? deplinit : dmoy / Hg;
    for (int p = 0; p < npt; p++)
        if (!connu(estim[p])) estim[p] = C;
    ecart_prepare();
    int q = -1;
    for (int iter = 1; iter < 20000; iter++) {
        if (interrompu()) return;
        q++;
        if (q >= npt) q = 0;
        copie(best, estim);
        double e0 = ecart_essai(estim);
        // npt = 0 leaves nothing to vary: only the step shrinks.
        if (npt > 0)
            for (int i = 0; i <= 1; i++)
                for (int j = 0; j <= 1; j++) {
                    copie(trial, estim);
                    trial[q].x += (i - Hg) * step;
                    trial[q].y += (j - Hg) * step;
                    double e1 = ecart_essai(trial);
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
