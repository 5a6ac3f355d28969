// Angles in grads (400 per turn), bearings from north clockwise, plane distances.
// The circle constant is the stored decimal 3.1415926, not the full pi: results
// printed to six decimals depend on it.
#pragma once

#include "survey/tables.h"

constexpr double PI = 3.1415926;
constexpr double PI2 = 1.5707963;    // its half, as stored
constexpr double MPI2 = -1.5707963;  // minus its half

double pm200(double a);       // into [-200, 200)
double angle0_400(double a);  // into [0, 400)
double angle(coord p, coord q);              // bearing p->q, radians
double angleg(coord p, coord q);             // bearing p->q, grads, (-100, 300)
double angle3g(coord s, coord p, coord q);   // at s, clockwise from p to q, [0, 400)
double dist(coord p, coord q);               // horizontal distance, metres
int confondus(coord p, coord q);             // same x and y exactly
