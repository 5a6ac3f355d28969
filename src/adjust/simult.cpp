// SIMULT: a derivative-free pattern search on the misfit. Around the estimate
// it tries every position of a 2 x 2 grid per coordinate (offsets of half a
// step), takes the single best trial, and halves the step when none improves.
#include "adjust/simult.h"

#include <cstdio>

#include "adjust/ecart.h"
#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "graphw/graphw.h"

coord trial[MAXPOINTS];
coord best[MAXPOINTS];
coord digits[MAXPOINTS];

constexpr double Hg = 0.5;  // grid position Hg is offset 0
constexpr int Kg = 2;       // positions per axis: 2 * Hg + 1
constexpr int MAXITER = 20000;

int best_change() {
    for (int p = 0; p < npt; p++)
        if (best[p].x != estim[p].x || best[p].y != estim[p].y) return 1;
    return 0;
}

int suivant(coord* d, int count, int a) {
    for (int i = 0; i < count; i++) {
        if (a - 1 > d[i].x) {
            d[i].x += 1;
            return 1;
        }
        d[i].x = 0;
        if (a - 1 > d[i].y) {
            d[i].y += 1;
            return 1;
        }
        d[i].y = 0;
    }
    return 0;
}

int suivant1(int* b, coord* d, int count, int a) {
    coord& c = d[*b];
    if (a - 1 > c.x) {
        c.x += 1;
        return 1;
    }
    c.x = 0;
    if (a - 1 > c.y) {
        c.y += 1;
        return 1;
    }
    if (*b < count - 1) {
        c.x = c.y = (a - 1) / 2.0;  // back to offset 0
        *b += 1;
        d[*b].x = d[*b].y = 0;
        return 1;
    }
    return 0;
}

void resol1() {
    double step = deplinit > 0 ? deplinit : dmoy / Hg;
    for (int p = 0; p < npt; p++)
        if (!connu(estim[p])) estim[p] = C;
    ecart_prepare();
    for (int iter = 1; iter < MAXITER; iter++) {
        for (int p = 0; p < npt; p++) best[p] = estim[p];
        int courant = 0;
        if (flag_varsimul) {
            for (int p = 0; p < npt; p++) digits[p].x = digits[p].y = 0;
        } else {
            for (int p = 0; p < npt; p++) digits[p].x = digits[p].y = Hg;
            digits[0].x = digits[0].y = 0;
        }
        double e0 = ecart_essai(estim);
        int encore;
        do {
            if (interrompu()) return;
            for (int p = 0; p < npt; p++) {
                trial[p].x = (digits[p].x - Hg) * step + estim[p].x;
                trial[p].y = (digits[p].y - Hg) * step + estim[p].y;
            }
            double e1 = ecart_essai(trial);
            if (e0 > e1) {
                e0 = e1;
                for (int p = 0; p < npt; p++) best[p] = trial[p];
            }
            encore = flag_varsimul ? suivant(digits, npt, Kg) : suivant1(&courant, digits, npt, Kg);
        } while (encore);
        if (!best_change()) {
            step = step * 0.5;
            if (eqstop > step) return;
        }
        for (int p = 0; p < npt; p++) {
            estim[p] = best[p];
            plotpoint(estim[p]);
        }
    }
}

void reset_simult() {
    for (int p = 0; p < MAXPOINTS; p++) trial[p] = best[p] = digits[p] = coord{0, 0, 0};
}
