// SIMULT, the default pattern search, and the work arrays shared by the searches.
#pragma once

#include "survey/tables.h"

// Work arrays shared by SIMULT, 2, EXP and DG; z of trial keeps what the last
// copy into it left (0 at start-up).
struct recherche {
    coord trial[MAXPOINTS];
    coord best[MAXPOINTS];
    coord digits[MAXPOINTS];  // x, y: grid position numbers of each point
};
extern recherche rech;

void resol1();

// Start of SIMULT and algorithm 2: every estimate not known goes to C; returns
// the first step (DEPLINIT when positive, else 2 x dmoy).
double depart_grille();

// 1 when an iteration changed something: best differs from estim in x or y
// for some point (exact comparison; z is not compared).
int best_change();

// Back to the start-up state of the work arrays (all zero).
void reset_simult();

// Next combination of the grid positions of all count points (odometer,
// dx of point 0 fastest); 0 once every combination has been produced.
int suivant(coord* digits, int count, int a);

// Next grid position of the current point *b, then of the next point; 0 when
// the last point has tried all its positions.
int suivant1(int* b, coord* digits, int count, int a);
