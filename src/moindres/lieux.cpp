// The loci of the placement and where they meet, computed with the engine's
// own atan, sin and cos (survey/trigo.h) and exact square roots, never the
// platform's libm: the starting positions, and so the minimum reached, are
// the same on every build.
#include "moindres/lieux.h"

#include <cmath>
#include <numbers>

#include "survey/geometrie.h"
#include "survey/trigo.h"

double longueur(double dx, double dy) { return sqrt(dx * dx + dy * dy); }

// The angle of (x, y) from the x axis, radians in (-pi, pi], from arctan.
double angle_xy(double y, double x) {
    if (x > 0) return arctan(y / x);
    if (x < 0) return arctan(y / x) + (y >= 0 ? std::numbers::pi : -std::numbers::pi);
    return y > 0 ? std::numbers::pi / 2 : y < 0 ? -std::numbers::pi / 2 : 0;
}

// Grads to radians with the stored circle constant.
double rad(double g) { return PI * (g / 200); }

// The line through a at bearing gis (grads). Taken modulo a half turn, the
// bearing is where the arc tangent put it, free of the short circle constant.
lieu droite(coord a, double gis) {
    double g = rad(gis - 200 * floor((gis + 100) / 200));
    return lieu{false, a.x, a.y, 0, sinus(g), cosinus(g)};
}

// Where the chord a-b is seen under angle valeur (grads, from a to b): a
// circle through a and b, or at 0 and 200 the line through them.
void vu_sous(coord a, coord b, double valeur, lieu* l) {
    double dx = b.x - a.x, dy = b.y - a.y, h = longueur(dx, dy) / 2;
    double al = rad(valeur), sn = sinus(al);
    if (fabs(sn) < 1e-9) {
        *l = lieu{false, a.x, a.y, 0, dx / (2 * h), dy / (2 * h)};
        return;
    }
    double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2, nx = -dy / (2 * h), ny = dx / (2 * h);
    double dc = h * cosinus(al) / sn, r = h / fabs(sn);
    // Of the two mirror circles, the one where the angle is seen as observed
    // (up to a half turn: the other arc of the same circle sees it plus 200).
    double best = 1e300;
    for (int sg = -1; sg <= 1; sg += 2) {
        double cx = mx + sg * dc * nx, cy = my + sg * dc * ny;
        double ex = cx - mx, ey = cy - my, e = longueur(ex, ey);
        coord x =
            e > 0 ? coord{cx + r * ex / e, cy + r * ey / e, 0} : coord{cx + r * nx, cy + r * ny, 0};
        double d = angle3g(x, a, b) - valeur;
        d = fabs(d - 200 * floor((d + 100) / 200));
        if (d < best) {
            best = d;
            *l = lieu{true, cx, cy, r, 0, 0};
        }
    }
}

// Where loci l and m meet: 0, 1 or 2 points in c. Circles that miss each
// other by a little (noisy observations) give the point of closest approach.
int rencontre(const lieu& l, const lieu& m, coord* c) {
    if (l.cercle && m.cercle) {
        double dx = m.x - l.x, dy = m.y - l.y, d = longueur(dx, dy);
        if (d == 0) return 0;
        double a = (l.r * l.r - m.r * m.r + d * d) / (2 * d), h2 = l.r * l.r - a * a;
        double h = h2 > 0 ? sqrt(h2) : 0, ux = dx / d, uy = dy / d;
        c[0] = coord{l.x + a * ux - h * uy, l.y + a * uy + h * ux, 0};
        c[1] = coord{l.x + a * ux + h * uy, l.y + a * uy - h * ux, 0};
        return h > 0 ? 2 : 1;
    }
    if (!l.cercle && !m.cercle) {
        double det = l.ux * m.uy - l.uy * m.ux;
        if (fabs(det) < 1e-12) return 0;
        double s = ((m.x - l.x) * m.uy - (m.y - l.y) * m.ux) / det;
        c[0] = coord{l.x + s * l.ux, l.y + s * l.uy, 0};
        return 1;
    }
    const lieu& d = l.cercle ? m : l;
    const lieu& k = l.cercle ? l : m;
    double t = (k.x - d.x) * d.ux + (k.y - d.y) * d.uy;
    double fx = d.x + t * d.ux, fy = d.y + t * d.uy;
    double e = longueur(k.x - fx, k.y - fy), h2 = k.r * k.r - e * e, h = h2 > 0 ? sqrt(h2) : 0;
    c[0] = coord{fx - h * d.ux, fy - h * d.uy, 0};
    c[1] = coord{fx + h * d.ux, fy + h * d.uy, 0};
    return h > 0 ? 2 : 1;
}

// The point of locus l nearest c.
coord projete(const lieu& l, coord c) {
    if (l.cercle) {
        double dx = c.x - l.x, dy = c.y - l.y, e = longueur(dx, dy);
        if (e == 0) return coord{l.x + l.r, l.y, 0};
        return coord{l.x + l.r * dx / e, l.y + l.r * dy / e, 0};
    }
    double t = (c.x - l.x) * l.ux + (c.y - l.y) * l.uy;
    return coord{l.x + t * l.ux, l.y + t * l.uy, 0};
}

// Point of locus l at parameter u: an angle (radians) on a circle, a
// distance along a line.
coord sur(const lieu& l, double u) {
    if (l.cercle) return coord{l.x + l.r * cosinus(u), l.y + l.r * sinus(u), 0};
    return coord{l.x + u * l.ux, l.y + u * l.uy, 0};
}
