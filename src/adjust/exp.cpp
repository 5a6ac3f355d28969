// Algorithm EXP: the points visited in turn, each trying eight diagonal moves
// at one and two times a step of its own, which shrinks or grows with the move
// that won.
#include "adjust/exp.h"

#include <cstdio>

#include "adjust/etat.h"
#include "adjust/interruption.h"
#include "adjust/simult.h"
#include "commands/settings.h"
#include "edition.h"
#include "graphw/graphw.h"

// A fixed set of positions whose misfit is shown before the search starts.
static const double essai[6][2] = {
    {513528.16, 148410.07}, {513743.91, 149198.96}, {513584.08, 148785.01},
    {515033.54, 149230.72}, {514931.55, 148388.74}, {513526.03, 148412.73},
};

// Start of the search: the steps, the starting estimates and the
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

// The eight moves of a visit move the visited point only: they are evaluated
// together, and the winner is adopted as it was evaluated.
static void resolexp_avec(const evaluateur& ev, double* pas) {
    ev.depart();
    double eb = ev.estim();
    int pd = -1;      // the last point visited
    coord dernier{};  // its last trial
    for (int iter = 1; iter < MAXITER_EXP; iter++) {
        bool arret = false;
        for (int p = 0; p < res.npt; p++) {
            if (interrompu()) {
                arret = true;
                break;
            }
            eb = ev.estim();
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
            ev.essais(p, pos, 8, e, 0);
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
                ev.adopte(p, gagne, e[gagne]);
            }
            for (int q = 0; q < res.npt; q++) plotpoint(res.estim[q]);
        }
        if (arret || fin_iteration(pas, eb)) break;
    }
    // What the trials leave in trial: estim, the last visited point at its last trial.
    copie(rech.trial, res.estim);
    if (pd >= 0) rech.trial[pd] = dernier;
}

void resolexp() {
    depart(rech.pas);
    const evaluateur& ev = *rech.ev;
    resolexp_avec(ev, rech.pas);
    ev.fin();
}
