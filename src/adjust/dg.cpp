#include "adjust/dg.h"

#include <cmath>
#include <cstdio>

#include "adjust/ecart.h"
#include "adjust/fils.h"
#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "adjust/simult.h"
#include "commands/settings.h"
#include "graphw/graphw.h"


static void copie(coord* dst, const coord* src) {
    for (int p = 0; p < res.npt; p++) dst[p] = src[p];
}

// Evaluations, plain or at the cost of what moves: a trial moves point p
// only, so the incremental way keeps trial[p] alone up to date.
static bool plein;

static double e_estim() {
    return plein ? ecart_plein(res.estim) : base_ecart_de(base_estim, travaux[0]);
}

static void depuis_estim(int p) {
    if (plein)
        copie(rech.trial, res.estim);
    else
        rech.trial[p] = res.estim[p];
}

// The incremental way evaluates into two rows in turn and keeps the row of the
// move accepted last, so that the move made costs nothing more.
static int rang, garde_rang;  // the row of the next trial, the row kept (-1: none)
static coord pos_rang[2];
static double e_rang[2];

static double e_trial(int p) {
    if (plein) return ecart_plein(rech.trial);
    base_essais(base_estim, p, &rech.trial[p], 1, &e_rang[rang], travaux[0], rang);
    pos_rang[rang] = rech.trial[p];
    return e_rang[rang];
}

// The last trial is the accepted move so far.
static void accepte() {
    garde_rang = rang;
    rang = 1 - rang;
}

static void deplace(int p) {
    if (plein) return;
    int r = garde_rang;
    if (r >= 0 && memes_bits(pos_rang[r], res.estim[p]))
        base_adopte(base_estim, p, res.estim[p], r, e_rang[r], travaux[0]);
    else
        base_deplace(base_estim, 1, &p, &res.estim[p], travaux[0]);
}

// The two trials of the gradient, x then y moved by h, evaluated together.
static void gradient(int p, double h, double* ex, double* ey) {
    depuis_estim(p);
    rech.trial[p].x += h;
    coord pos[2] = {rech.trial[p], rech.trial[p]};
    pos[1].x -= h;
    pos[1].y += h;
    if (plein) {
        *ex = ecart_plein(rech.trial);
        rech.trial[p] = pos[1];
        *ey = ecart_plein(rech.trial);
        return;
    }
    double e[2];
    base_essais(base_estim, p, pos, 2, e, travaux[0]);
    rech.trial[p] = pos[1];
    *ex = e[0];
    *ey = e[1];
}

// Moves point p once along the negative gradient of the misfit; returns 1 when
// the point counts as converged.
static int descend(int p, double h, double vinit) {
    rang = 0;
    garde_rang = -1;
    double e0 = e_estim();
    double ex, ey;
    gradient(p, h, &ex, &ey);
    double gx = -(ex - e0) / h;
    double gy = -(ey - e0) / h;
    double gn = sqrt(gx * gx + gy * gy);

    double v = vinit;
    depuis_estim(p);
    rech.trial[p].x += gx * v;
    rech.trial[p].y += gy * v;
    double e1 = e_trial(p);
    double ebest, vbest;
    if (e0 > e1) {
        // The first step helps: double it while that keeps helping.
        ebest = e1;
        vbest = v;
        accepte();
        int k = 0;
        do {
            k += 1;
            rech.trial[p] = res.estim[p];
            v = 2 * v;
            rech.trial[p].x += gx * v;
            rech.trial[p].y += gy * v;
            e1 = e_trial(p);
            if (ebest < e1 || (reg.deplinit > 0 && gn * v > reg.deplinit)) break;
            ebest = e1;
            vbest = v;
            accepte();
            k += 1;
        } while (k < 10);
        if (reg.deplinit > 0 && gn * vbest > reg.deplinit) vbest = reg.deplinit / gn;
    } else {
        // Too long: cap it, then halve it while it does not help. A zero
        // gradient moves nothing whatever the cap, so it is not divided by.
        if (reg.deplinit != 0 && gn != 0 && v > reg.deplinit / gn) {
            v = reg.deplinit / gn;
            rech.trial[p] = res.estim[p];
            rech.trial[p].x += gx * v;
            rech.trial[p].y += gy * v;
        }
        ebest = e1;
        vbest = v;
        accepte();  // the first step's, unless the cap moved it
        if (e0 < e1)
            for (int m = 0; m < 10; m++) {
                rech.trial[p] = res.estim[p];
                v = v / 2;
                rech.trial[p].x += gx * v;
                rech.trial[p].y += gy * v;
                e1 = e_trial(p);
                if (e0 > e1 || reg.eqstop > gn * vbest || reg.ecartstop > e1) {
                    ebest = e1;
                    vbest = v;
                    accepte();
                    break;
                }
            }
    }
    res.estim[p].x += gx * vbest;
    res.estim[p].y += gy * vbest;
    deplace(p);
    printf("\recart=%lf ", ebest);
    fflush(stdout);
    plotpoint(res.estim[p]);

    if ((gx * gx + gy * gy) * (v * v) < reg.eqstop * reg.eqstop) return 1;
    return reg.ecartstop > e_estim() ? 1 : 0;
}

static void passes() {
    static int fini[MAXPOINTS];
    double h = reg.sigmad;  // difference step, metres
    double vinit = reg.vitessedg > 0 ? reg.vitessedg : res.dmoy;
    depart_au_centre();
    if (!plein) {
        base_depart(travaux[0]);
    }
    for (int passe = 1;; passe++) {
        for (int p = 0; p < res.npt; p++) {
            if (interrompu()) return;
            fini[p] = descend(p, h, vinit);
        }
        bool tous = true;
        for (int p = 0; p < res.npt; p++)
            if (!fini[p]) tous = false;
        if (tous || passe + 1 >= MAXITER) {
            printf("# e = %lf\n", e_estim());
            if (!tous)
                printf("# DG: arret apres %d passes sans convergence (ESTOP=%lf, ECARTSTOP=%lf)\n",
                       passe, reg.eqstop, reg.ecartstop);
            return;
        }
    }
}

void resoldg() {
    plein = essai_plein;
    passes();
    if (plein) return;
    // trial as the copies would have left it: estim, the last point at its last trial.
    for (int p = 0; p < res.npt - 1; p++) rech.trial[p] = res.estim[p];
    compte_travail(travaux[0]);
}
