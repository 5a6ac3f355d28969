#include "survey/geometrie.h"

#include <cmath>

#include "survey/trigo.h"

double pm200(double a) {
    double t = (a + 200) / 400;
    double f = floor(t);
    return 400 * (t - f) - 200;
}

double angle0_400(double a) {
    double t = a / 400;
    return 400 * (t - floor(t));
}

double angle(coord p, coord q) {
    double dx = q.x - p.x, dy = q.y - p.y;
    if (dy > 0) return arctan(dx / dy);
    if (dy < 0) return arctan(dx / dy) + PI;
    if (dx > 0) return PI2;
    if (dx < 0) return MPI2;
    return 0;
}

double angleg(coord p, coord q) { return 200 * (angle(p, q) / PI); }

double angle3g(coord s, coord p, coord q) { return angle0_400(angleg(s, q) - angleg(s, p)); }

double dist(coord p, coord q) {
    double dx = q.x - p.x, dy = q.y - p.y;
    return sqrt(dx * dx + dy * dy);
}

int confondus(coord p, coord q) { return p.x == q.x && p.y == q.y; }
