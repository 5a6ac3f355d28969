// Algorithm 29: each observation proposes a move, the weighted mean is applied.
#pragma once

#include "survey/tables.h"

void resol29();

// Displacement that observation j proposes for the point of unknown index i.
coord depl(int i, int j);
