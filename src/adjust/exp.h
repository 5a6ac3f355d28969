// Algorithm EXP: a pattern search with a step of its own per point.
#pragma once

#include "adjust/etat.h"

// Iterations of EXP, 1 to MAXITER_EXP - 1: half as many again as the other
// searches (30000), lowered with them in a fuzzing build.
constexpr int MAXITER_EXP = MAXITER * 3 / 2;

void resolexp();
