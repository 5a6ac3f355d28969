// SIMULT: a derivative-free pattern search on the misfit. Around the estimate
// it tries every position of a 2 x 2 grid per coordinate (offsets of half a
// step), takes the single best trial, and halves the step when none improves.
#include "adjust/simult.h"

#include "adjust/etat.h"
#include "adjust/interruption.h"
#include "commands/settings.h"
#include "graphw/graphw.h"

int best_change() {
    for (int p = 0; p < res.npt; p++)
        if (rech.best[p].x != res.estim[p].x || rech.best[p].y != res.estim[p].y) return 1;
    return 0;
}

double depart_grille() {
    depart_au_centre();
    return reg.deplinit > 0 ? reg.deplinit : res.dmoy / Hg;
}

// End of an iteration: without a change the step is halved, and the search
// ends (1) once it is below ESTOP; otherwise estim takes best, drawn.
static int fin_iteration(double* step) {
    if (!best_change()) {
        *step = *step * 0.5;
        if (reg.eqstop > *step) return 1;
    }
    for (int p = 0; p < res.npt; p++) {
        res.estim[p] = rech.best[p];
        plotpoint(res.estim[p]);
    }
    return 0;
}

static void resol1_avec(const evaluateur& ev) {
    double step = depart_grille();
    ev.depart();
    for (int iter = 1; iter < MAXITER; iter++) {
        if (interrompu()) return;
        double e0 = ev.estim();
        long long accepte = ev.grille(step, e0);
        if (accepte == -2) return;
        // What the trial loop leaves in trial: x and y of its last trial.
        for (int p = 0; p < res.npt; p++) {
            coord d = chiffres_derniers(p);
            coord c = a_grille(p, d.x, d.y, step);
            rech.trial[p].x = c.x;
            rech.trial[p].y = c.y;
        }
        // best: the accepted trial (with the z that trial holds), else estim.
        for (int p = 0; p < res.npt; p++) {
            if (accepte < 0) {
                rech.best[p] = res.estim[p];
                continue;
            }
            coord d = chiffres(accepte, p);
            coord c = a_grille(p, d.x, d.y, step);
            rech.best[p] = coord{c.x, c.y, rech.trial[p].z};
        }
        if (fin_iteration(&step)) return;
        ev.suit();
    }
}

void resol1() {
    bool sans_fin = reg.flag_varsimul && res.npt > MAXSIMUL;
    const evaluateur& ev = sans_fin ? evaluateur_plein : *rech.ev;
    resol1_avec(ev);
    ev.fin();
}

void reset_simult() {
    for (int p = 0; p < MAXPOINTS; p++) {
        rech.trial[p] = rech.best[p] = rech.digits[p] = coord{0, 0, 0};
        rech.pas[p] = 0;
        rech.fini[p] = 0;
    }
    rech.ev = &evaluateur_incr;
}
