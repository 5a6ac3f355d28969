#include "adjust/exp.h"

#include <cstdio>

#include "adjust/ecart.h"
#include "adjust/fils.h"
#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "adjust/simult.h"
#include "commands/settings.h"
#include "edition.h"
#include "graphw/graphw.h"

static void copie(coord* dst, const coord* src) {
    for (int p = 0; p < res.npt; p++) dst[p] = src[p];
}

// A fixed set of positions whose misfit is shown before the search starts.
static const double essai[6][2] = {
    {513528.16, 148410.07}, {513743.91, 149198.96}, {513584.08, 148785.01},
    {515033.54, 149230.72}, {514931.55, 148388.74}, {513526.03, 148412.73},
};

// Start of the search, both ways: the steps, the starting estimates and the
// line showing the misfit of the fixed positions.
static void depart(double* pas) {
    double ex = 2.0 * res.dmoy;
    printf("# ex=%lf\n", ex);
    depart_au_centre();
    for (int p = 0; p < res.npt; p++) {
        pas[p] = ex;
    }
    for (int k = 0; k < 6; k++) {
        rech.trial[k].x = essai[k][0];
        rech.trial[k].y = essai[k][1];
    }
    printf("test: e=%lf\n", ecart_plein(rech.trial));
}

// No gain: much shorter; the near move won: shorter; the far one: longer.
static double adapte(double pas, int bestk) {
    if (bestk == 0) return pas / 4.0;
    if (bestk == 1) return pas / 2.0;
    return pas * 2.0;
}

// 1 when every step is below ESTOP; otherwise the earlier edition shows the
// largest step and eb, the best misfit of the last point visited.
static int fin_iteration(const double* pas, double eb) {
    double exm = 0;
    for (int p = 0; p < res.npt; p++)
        if (pas[p] > exm) exm = pas[p];
    if (reg.eqstop > exm) return 1;
    if constexpr (ancienne) {
        printf("\rexm=%lf m=%lf ", exm, eb);
        fflush(stdout);
    }
    return 0;
}

// The plain search: every trial array built in full, every term evaluated by ecart.
static void resolexp_plein(double* pas) {
    double eb = ecart_plein(res.estim);
    for (int iter = 1; iter < 30000; iter++) {
        for (int p = 0; p < res.npt; p++) {
            if (interrompu()) return;
            eb = ecart_plein(res.estim);
            copie(rech.best, res.estim);
            int bestk = 0;
            for (int k = 1; k <= 2; k++)
                for (int sx = -1; sx <= 1; sx += 2)
                    for (int sy = -1; sy <= 1; sy += 2) {
                        copie(rech.trial, res.estim);
                        rech.trial[p].x += k * sx * pas[p];
                        rech.trial[p].y += k * sy * pas[p];
                        double e1 = ecart_plein(rech.trial);
                        if (eb > e1) {
                            eb = e1;
                            bestk = k;
                            copie(rech.best, rech.trial);
                        }
                    }
            pas[p] = adapte(pas[p], bestk);
            copie(res.estim, rech.best);
            for (int q = 0; q < res.npt; q++) plotpoint(res.estim[q]);
        }
        if (fin_iteration(pas, eb)) return;
    }
}

// The eight moves of a visit move the visited point only: each costs that
// point's observations, evaluated together from the kept estimate.
static void resolexp_incr(double* pas) {
    travail& w = travaux[0];
    base_depart(w);
    double eb = base_ecart_de(base_estim, w);
    int pd = -1;      // the last point visited
    coord dernier{};  // its last trial
    for (int iter = 1; iter < 30000; iter++) {
        for (int p = 0; p < res.npt; p++) {
            if (interrompu()) return;
            eb = base_ecart_de(base_estim, w);
            coord pos[8];
            double e[8];
            int t = 0;
            for (int k = 1; k <= 2; k++)
                for (int sx = -1; sx <= 1; sx += 2)
                    for (int sy = -1; sy <= 1; sy += 2, t++) {
                        pos[t] = res.estim[p];
                        pos[t].x += k * sx * pas[p];
                        pos[t].y += k * sy * pas[p];
                    }
            base_essais(base_estim, p, pos, 8, e, w);
            int bestk = 0, gagne = -1;
            for (t = 0; t < 8; t++)
                if (eb > e[t]) {
                    eb = e[t];
                    bestk = 1 + t / 4;
                    gagne = t;
                }
            pas[p] = adapte(pas[p], bestk);
            pd = p;
            dernier = pos[7];
            if (gagne >= 0) {
                res.estim[p] = pos[gagne];
                base_adopte(base_estim, p, pos[gagne], gagne, e[gagne], w);
            }
            for (int q = 0; q < res.npt; q++) plotpoint(res.estim[q]);
        }
        if (fin_iteration(pas, eb)) break;
    }
    for (int p = 0; p < res.npt; p++) rech.trial[p] = res.estim[p];
    if (pd >= 0) rech.trial[pd] = dernier;
}

void resolexp() {
    static double pas[MAXPOINTS];  // step of each point, metres
    depart(pas);
    if (essai_plein) {
        resolexp_plein(pas);
        return;
    }
    resolexp_incr(pas);
    compte_travail(travaux[0]);
}
