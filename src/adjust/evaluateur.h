// What the searches SIMULT, 2, EXP and DG share: their work arrays, SIMULT's
// grid, and the evaluator through which they price their trials. A trial is
// estim (res.estim) with some entries moved; either evaluator gives ecart's
// double to the bit and counts the same evaluations.
#pragma once

#include "adjust/ecart.h"

// SIMULT's grid: Kg positions per axis, position d at offset (d - Hg) x step,
// so that a digit of Hg is offset 0; algorithm 2 uses the same offsets.
constexpr double Hg = 0.5;
constexpr int Kg = 2;  // 2 * Hg + 1

// Beyond this a simultaneous iteration (4^npt trials) never ends: the plain
// evaluator takes such a count, and Ctrl-C stops it.
constexpr int MAXSIMUL = 30;

// How the trials are evaluated. The searches move estim themselves and tell
// the evaluator what moved, so that the incremental one keeps its base.
struct evaluateur {
    // A search starts, once the numbering, the tables and the settings are in
    // place, and none of them changes until fin.
    void (*depart)();
    // ecart(estim), one evaluation.
    double (*estim)();
    // e[j] = ecart of estim with entry k at pos[j], j = 0 .. m-1 (m at most
    // MAXESSAIS); trial j is kept as row r0 + j for adopte.
    void (*essais)(int k, const coord* pos, int m, double* e, int r0);
    // estim[k] has just taken the position of row r of the last essais, misfit e.
    void (*adopte)(int k, int r, double e);
    // estim[k] has just moved to a position of its own.
    void (*deplace)(int k);
    // Any entries of estim may have changed.
    void (*suit)();
    // SIMULT's trials at this step around estim (both modes, VARSIM), in
    // enumeration order: the number of the first one whose misfit is below e0
    // and every earlier one's, -1 when none, -2 when stopped by Ctrl-C.
    long long (*grille)(double step, double e0);
    // The search ends: its evaluations are counted.
    void (*fin)();
};

// Every trial array built in full and every term evaluated by ecart.
extern const evaluateur evaluateur_plein;
// At the cost of what a trial moves (evs.base), SIMULT's grid on every core.
extern const evaluateur evaluateur_incr;

// Work arrays and state of the searches; z of trial keeps what the last copy
// into it left (0 at start-up).
struct recherche {
    coord trial[MAXPOINTS];
    coord best[MAXPOINTS];
    coord digits[MAXPOINTS];                  // x, y: grid position numbers of each point
    double pas[MAXPOINTS];                    // EXP: each point's step, metres
    int fini[MAXPOINTS];                      // DG: 1 for the points converged in the pass
    const evaluateur* ev = &evaluateur_incr;  // the plain one for comparisons only
};
extern recherche rech;

// Entries 0 .. npt-1 of src into dst.
void copie(coord* dst, const coord* src);

// Position of point p at grid digits (dx, dy) around estim[p], metres.
coord a_grille(int p, double dx, double dy, double step);

// Digits of point p in SIMULT's trial number essai: in simultaneous mode
// trial c gives point p bits 2p (dx) and 2p + 1 (dy); in successive mode trial
// 4p + j moves point p to digits (j & 1, j >> 1), the others stay at (Hg, Hg).
coord chiffres(long long essai, int p);

// Digits of point p in the last trial of an iteration.
coord chiffres_derniers(int p);

// Next combination of the grid positions of all count points (odometer,
// dx of point 0 fastest); 0 once every combination has been produced.
int suivant(coord* digits, int count, int a);

// Next grid position of the current point *b, then of the next point; 0 when
// the last point has tried all its positions.
int suivant1(int* b, coord* digits, int count, int a);
