// Algorithm PA: weighted least squares, Gauss-Newton with numerical derivatives.
#pragma once

#include "survey/tables.h"

void resolpa();

// Computed value of observation j for the estimate array t, or INCONNU.
double obs_calc(const coord* t, const donnee& o);
