// The misfit: the weighted sum over the observations of the squared residuals
// divided by their standard deviations, for a trial position of the unknowns.
#pragma once

#include "survey/tables.h"

// Position of point i during an evaluation: its table coordinates when its
// ninc is negative, else entry ninc of the trial array t.
coord position(int i, const coord* t);

double ecart(const coord* t);

// Observation i's share of the misfit, facteur times its term: 1 and *c when
// it contributes, 0 when it is skipped. ecart adds these in table order.
int contribution(int i, const coord* t, double* c);
double edist(coord p, coord q, double valeur, double sigma);
double eangle(coord s, coord p, coord q, double valeur, double sigma);
double egisement(coord p, coord q, double valeur, double sigma);
