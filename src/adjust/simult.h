// SIMULT, the default pattern search.
#pragma once

#include "adjust/evaluateur.h"

void resol1();

// Start of SIMULT and algorithm 2: every estimate not known goes to C; returns
// the first step (DEPLINIT when positive, else 2 x dmoy).
double depart_grille();

// 1 when an iteration changed something: best differs from estim in x or y
// for some point (exact comparison; z is not compared).
int best_change();

// Back to the start-up state of the searches' work arrays (all zero) and
// evaluator (the incremental one).
void reset_simult();
