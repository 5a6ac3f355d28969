// Algorithm PA: weighted least squares, Gauss-Newton with numerical derivatives.
#pragma once

#include "survey/tables.h"

void resolpa();

// 1 when the matrices of PA can hold the observation table and count points
// to compute; otherwise prints the limits and returns 0.
int pa_possible(int count);

// Computed value of observation j for the estimate array t, or INCONNU.
double obs_calc(const coord* t, const donnee& o);
