// The resolution driver: measures the known points, numbers the unknown ones,
// runs the algorithm named by ALGO and copies the estimates back.
#pragma once

#include "adjust/etat.h"
#include "commands/commande.h"


// Resolution of every unknown point; flag 1 also prints and draws the results.
// Refused (no known point, beyond the algorithm's capacity), interrupted, or
// ended on a position that is no number, it leaves the table as it was.
void resoudre(int flag);

// RESOUDRE: every unknown point, printed and drawn.
void cmd_resoudre(const commande& c);

// Numbers the points that are not known 0, 1, ... in table order (ninc; -1
// for the known ones); returns how many.
int numerote_inconnus();

// Centre, extent, plot scale and mean distance of the known points; draws them.
void init_resoudre();

// 1 when the algorithm named by algo can take count points at once; otherwise
// prints why (one "# " line) and returns 0.
int algo_possible(int count);

// 1 when estimates 0 .. count-1 are all numbers; otherwise says that the
// points are left as they were and returns 0.
int estimations_finies(int count);

// After the algorithm of a command that kept the table (garde_points): 1 when
// its estimates 0 .. count-1 can be used; 0 when it was interrupted (flagged
// for the input loop) or one is no number, after putting the table and the
// estimates back as they were kept.
int resultat_utilisable(int count);

// Every point with ninc >= 0 takes x, y, z of its estimate.
void copie_estimations();

// Every point with ninc >= 0, in table order: its X and Y lines on the console
// and in the journal, and its name on the plot.
void affiche_calcules();

// Runs the algorithm named by algo on estim[0 .. npt-1].
void resol();

void reset_resoudre();
