// The state of a resolution: what the driver measures and numbers, and what
// every algorithm reads and leaves its result in.
#pragma once

#include "survey/tables.h"

struct resolution {
    coord estim[MAXPOINTS];  // entry k: estimate of the point whose ninc is k
    int npt;                 // number of points being solved
    int n;                   // number of known points
    coord C;                 // centre of the known points, where unknown points start
    double dmoy;             // mean distance of the known points from C (1.0 when 0)
    double xmin, xmax, ymin, ymax, xspan, yspan, xscale, yscale;  // their extent, metres
};
extern resolution res;
