// The state of a resolution: what the driver measures and numbers, and what
// every algorithm reads and leaves its result in.
#pragma once

#include "survey/tables.h"

// Passes of a search, 1 to MAXITER - 1; a fuzzing build may lower it, so that
// an input costs milliseconds.
#ifndef TAVELO_MAXITER
#define TAVELO_MAXITER 20000
#endif
constexpr int MAXITER = TAVELO_MAXITER;

struct resolution {
    coord estim[MAXPOINTS];  // entry k: estimate of the point whose ninc is k
    int npt;                 // number of points being solved
    int n;                   // number of known points
    coord C;                 // centre of the known points, where unknown points start
    double dmoy;             // mean distance of the known points from C (1.0 when 0)
    double xmin, xmax, ymin, ymax, xspan, yspan, xscale, yscale;  // their extent, metres
};
extern resolution res;

// Every estimate 0 .. res.npt-1 that is not known starts at the centre res.C.
void depart_au_centre();

// The centre (x and y, metres; z 0) of the points with a position, only
// those that no resolution computes (ninc < 0) when fixes_seuls, into *c, and
// the sum of their distances from it (metres) into *somme; returns how many.
// With none, *c is the origin and *somme 0.
int centre_des_connus(bool fixes_seuls, coord* c, double* somme);
