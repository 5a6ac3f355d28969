// Loci of a point to be placed, as its observations of placed points give
// them: circles (a distance, or the chord between two targets seen under an
// angle) and lines (a bearing, or an angle at a placed vertex), where two
// meet, and points along them.
#pragma once

#include "survey/tables.h"

struct lieu {
    bool cercle;
    double x, y;    // circle: centre; line: a point on it
    double r;       // circle: radius, metres
    double ux, uy;  // line: unit direction
};

// sqrt(dx^2 + dy^2).
double longueur(double dx, double dy);

// The angle of (x, y) from the x axis, radians in (-pi, pi], from arctan.
double angle_xy(double y, double x);

// Grads to radians with the stored circle constant.
double rad(double g);

// The line through a at bearing gis (grads).
lieu droite(coord a, double gis);

// Where the chord a-b is seen under angle valeur (grads, from a to b): a
// circle through a and b, or at 0 and 200 the line through them.
void vu_sous(coord a, coord b, double valeur, lieu* l);

// Where loci l and m meet: 0, 1 or 2 points in c. Circles that miss each
// other by a little give the point of closest approach.
int rencontre(const lieu& l, const lieu& m, coord* c);

// The point of locus l nearest c.
coord projete(const lieu& l, coord c);

// Point of locus l at parameter u: an angle (radians) on a circle, a
// distance along a line.
coord sur(const lieu& l, double u);
