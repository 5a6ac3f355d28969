// The misfit: the weighted sum over the observations of the squared residuals
// divided by their standard deviations, for a trial position of the unknowns.
#pragma once

#include "survey/tables.h"

// Position of point i during an evaluation: its table coordinates when its
// ninc is negative, else entry ninc of the trial array t.
coord position(int i, const coord* t);

double ecart(const coord* t);

// What the misfit divides observation o's residual by: its effective standard
// deviation (metres for D, grads for A and G; the earlier edition's fixed scales).
double sigma_ecart(const donnee& o);

// Observation i's share of the misfit, facteur times its term: 1 and *c when
// it contributes, 0 when it is skipped. ecart adds these in table order.
int contribution(int i, const coord* t, double* c);
double edist(coord p, coord q, double valeur, double sigma);
double eangle(coord s, coord p, coord q, double valeur, double sigma);
double egisement(coord p, coord q, double valeur, double sigma);

// The searches' misfit: the same sum as ecart(t), to the bit, at the cost of
// what changed. Each observation's contribution is kept for the last array
// evaluated and recomputed only when the trial moves one of its points; the
// kept contributions are then added in table order, as ecart adds them.
// ecart_prepare() forgets what was kept: call it when a search starts, after
// the numbering, the tables and the settings are in place, and before anything
// of those changes again.
void ecart_prepare();
double ecart_essai(const coord* t);

// For tests and benchmarks only: ecart_essai then evaluates every term, as
// ecart does, so that the two ways can be compared.
extern bool essai_plein;

// Evaluations made by ecart_essai since start-up, and the observation terms
// they computed (a kept contribution is not counted again).
extern long nb_essais;
extern long nb_termes;
