// Approximate coordinates from the observations. An observation whose other
// points are placed puts the new point on a locus: a circle (a distance, or
// an angle measured at the new point between two placed targets) or a line
// (a bearing, or an angle at a placed vertex towards a placed target). Two
// loci meet in at most two points; the candidate that the point's other
// observations fit best is taken.
#include "adjust/placement.h"

#include <cmath>

#include "adjust/ecart.h"
#include "survey/geometrie.h"

namespace {

struct lieu {
    bool cercle;
    double x, y;    // circle: centre; line: a point on it
    double r;       // circle: radius, metres
    double ux, uy;  // line: unit direction
};

bool place[MAXPOINTS];
coord ou[MAXPOINTS];  // position of a placed point
// The observations that read point i: obs[debut[i]] .. obs[debut[i + 1] - 1].
int debut[MAXPOINTS + 1];
int obs[3 * MAXDONNEES];

constexpr int MAXLIEUX = 8;  // loci tried per point: 28 pairs

double rad(double g) { return PI * (g / 200); }

// Points of observation o, as the misfit reads them.
int points_de(const donnee& o, int* p) {
    if (o.type == 'D' || o.type == 'G') {
        p[0] = o.p1, p[1] = o.p2;
        return 2;
    }
    if (o.type == 'A') {
        p[0] = o.p1, p[1] = o.p2, p[2] = o.p3;
        return 3;
    }
    return 0;
}

void index_observations() {
    for (int i = 0; i <= np; i++) debut[i] = 0;
    int p[3];
    for (int i = 0; i < nd; i++) {
        int m = points_de(td[i], p);
        for (int j = 0; j < m; j++) {
            bool deja = false;
            for (int k = 0; k < j; k++) deja = deja || p[k] == p[j];
            if (!deja) debut[p[j] + 1]++;
        }
    }
    for (int i = 0; i < np; i++) debut[i + 1] += debut[i];
    static int mis[MAXPOINTS];
    for (int i = 0; i < np; i++) mis[i] = debut[i];
    for (int i = 0; i < nd; i++) {
        int m = points_de(td[i], p);
        for (int j = 0; j < m; j++) {
            bool deja = false;
            for (int k = 0; k < j; k++) deja = deja || p[k] == p[j];
            if (!deja) obs[mis[p[j]]++] = i;
        }
    }
}

// 1 when every point of o other than ip is placed.
int autres_places(const donnee& o, int ip) {
    int p[3], m = points_de(o, p);
    for (int j = 0; j < m; j++)
        if (p[j] != ip && !place[p[j]]) return 0;
    return m > 0;
}

coord pos(int j, int ip, coord c) { return j == ip ? c : ou[j]; }

// What the observations of ip whose other points are placed add to the
// misfit with ip at c, as the misfit weighs them.
double accord(int ip, coord c) {
    double s = 0;
    for (int k = debut[ip]; k < debut[ip + 1]; k++) {
        const donnee& o = td[obs[k]];
        if (o.facteur <= 0 || !autres_places(o, ip)) continue;
        double sg = sigma_effectif(o), t;
        if (o.type == 'D')
            t = edist(pos(o.p1, ip, c), pos(o.p2, ip, c), o.valeur, sg);
        else if (o.type == 'A')
            t = eangle(pos(o.p1, ip, c), pos(o.p2, ip, c), pos(o.p3, ip, c), o.valeur, sg);
        else
            t = egisement(pos(o.p1, ip, c), pos(o.p2, ip, c), o.valeur, sg);
        s += o.facteur * t;
    }
    return s;
}

// The line through a at bearing gis (grads). Taken modulo a half turn, the
// bearing is where the arc tangent put it, free of the short circle constant.
lieu droite(coord a, double gis) {
    double g = rad(gis - 200 * floor((gis + 100) / 200));
    return lieu{false, a.x, a.y, 0, sin(g), cos(g)};
}

// The locus that observation o puts ip on; 0 when it gives none.
int lieu_de(const donnee& o, int ip, lieu* l) {
    if (o.facteur <= 0) return 0;
    if (o.type == 'D') {
        int q = o.p1 == ip ? o.p2 : o.p1;
        if (q == ip || !(o.valeur > 0)) return 0;
        *l = lieu{true, ou[q].x, ou[q].y, o.valeur, 0, 0};
        return 1;
    }
    if (o.type == 'G') {  // the bearing of p2 seen from p1: a line through the other end
        if (o.p1 == o.p2) return 0;
        *l = droite(ou[o.p1 == ip ? o.p2 : o.p1], o.valeur);
        return 1;
    }
    if (o.type != 'A') return 0;
    coord s = ou[o.p1], a = ou[o.p2], b = ou[o.p3];
    if (o.p1 != ip) {  // placed vertex: a line from it, turned from the placed target
        if (o.p2 == ip && o.p3 != ip && !confondus(s, b)) {
            *l = droite(s, angleg(s, b) - o.valeur);
            return 1;
        }
        if (o.p3 == ip && o.p2 != ip && !confondus(s, a)) {
            *l = droite(s, angleg(s, a) + o.valeur);
            return 1;
        }
        return 0;
    }
    // The angle at the new point between two placed targets: the circle
    // through them on which the chord a-b is seen under that angle.
    if (o.p2 == ip || o.p3 == ip || confondus(a, b)) return 0;
    double dx = b.x - a.x, dy = b.y - a.y, h = hypot(dx, dy) / 2;
    double al = rad(o.valeur), sn = sin(al);
    if (fabs(sn) < 1e-9) {  // 0 or 200: on the line through the targets
        *l = lieu{false, a.x, a.y, 0, dx / (2 * h), dy / (2 * h)};
        return 1;
    }
    double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2, nx = -dy / (2 * h), ny = dx / (2 * h);
    double dc = h * cos(al) / sn, r = h / fabs(sn);
    // Of the two mirror circles, the one where the angle is seen as observed
    // (up to a half turn: the other arc of the same circle sees it plus 200).
    double best = 1e300;
    for (int sg = -1; sg <= 1; sg += 2) {
        double cx = mx + sg * dc * nx, cy = my + sg * dc * ny;
        double ex = cx - mx, ey = cy - my, e = hypot(ex, ey);
        coord x =
            e > 0 ? coord{cx + r * ex / e, cy + r * ey / e, 0} : coord{cx + r * nx, cy + r * ny, 0};
        double d = angle3g(x, a, b) - o.valeur;
        d = fabs(d - 200 * floor((d + 100) / 200));
        if (d < best) {
            best = d;
            *l = lieu{true, cx, cy, r, 0, 0};
        }
    }
    return 1;
}

// Where loci l and m meet: 0, 1 or 2 points in c. Circles that miss each
// other by a little (noisy observations) give the point of closest approach.
int rencontre(const lieu& l, const lieu& m, coord* c) {
    if (l.cercle && m.cercle) {
        double dx = m.x - l.x, dy = m.y - l.y, d = hypot(dx, dy);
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
    double e = hypot(k.x - fx, k.y - fy), h2 = k.r * k.r - e * e, h = h2 > 0 ? sqrt(h2) : 0;
    c[0] = coord{fx - h * d.ux, fy - h * d.uy, 0};
    c[1] = coord{fx + h * d.ux, fy + h * d.uy, 0};
    return h > 0 ? 2 : 1;
}

// 1 when c is a number and no placed point stands there.
int libre(coord c) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return 0;
    for (int j = 0; j < np; j++)
        if (place[j] && confondus(ou[j], c)) return 0;
    return 1;
}

// The loci of ip from observations whose other points are placed: how many.
int lieux(int ip, lieu* l) {
    int m = 0;
    for (int k = debut[ip]; k < debut[ip + 1] && m < MAXLIEUX; k++) {
        const donnee& o = td[obs[k]];
        if (autres_places(o, ip) && lieu_de(o, ip, &l[m])) m++;
    }
    return m;
}

// The best position of ip from pairs of its m loci, into *c; 0 when no pair
// meets. The misfit of ip's observations decides; where it cannot tell the
// branches apart (two distances alone) the one nearer the centre is taken:
// new points lie among the known ones, as a rule.
int meilleur(int ip, const lieu* l, int m, coord centre, coord* c) {
    double best = INFINITY, proche = INFINITY;
    int trouve = 0;
    for (int i = 0; i < m; i++)
        for (int j = i + 1; j < m; j++) {
            coord cand[2];
            int nc = rencontre(l[i], l[j], cand);
            for (int k = 0; k < nc; k++) {
                if (!libre(cand[k])) continue;
                double s = accord(ip, cand[k]), e = dist(cand[k], centre);
                bool egal = fabs(s - best) <= 1e-6;
                if (!trouve || (!egal && s < best) || (egal && e < proche)) {
                    best = s, proche = e;
                    *c = cand[k];
                    trouve = 1;
                }
            }
        }
    return trouve;
}

}  // namespace

int placement(coord* t, int count) {
    int ip_de[MAXPOINTS];  // table index of unknown k
    int nf = 0;
    coord centre{0, 0, 0};
    for (int i = 0; i < np; i++) {
        place[i] = tp[i].ninc < 0 && connu(coordpoint(i));
        ou[i] = coordpoint(i);
        if (place[i]) {
            centre.x += ou[i].x;
            centre.y += ou[i].y;
            nf++;
        }
        if (tp[i].ninc >= 0 && tp[i].ninc < count) ip_de[tp[i].ninc] = i;
    }
    if (nf > 0) {
        centre.x /= nf;
        centre.y /= nf;
    }
    double rayon = 0;
    for (int i = 0; i < np; i++)
        if (place[i]) rayon += dist(ou[i], centre);
    rayon = nf > 0 && rayon > 0 ? rayon / nf : 1.0;
    index_observations();

    // Each round places the point with the most loci that meet somewhere.
    int places = 0;
    static lieu l[MAXLIEUX];
    for (;;) {
        int choix = -1, plus = 1;
        coord c_choix{};
        for (int k = 0; k < count; k++) {
            int ip = ip_de[k];
            if (place[ip]) continue;
            int m = lieux(ip, l);
            if (m <= plus) continue;
            coord c{};
            if (!meilleur(ip, l, m, centre, &c)) continue;
            choix = ip, plus = m, c_choix = c;
            if (m == MAXLIEUX) break;
        }
        if (choix < 0) break;
        place[choix] = true;
        ou[choix] = c_choix;
        places++;
    }

    // The rest on a spiral around the centre, half the mean distance out at most.
    int reste = count - places, j = 0;
    for (int k = 0; k < count; k++) {
        int ip = ip_de[k];
        if (place[ip]) continue;
        double a = 2.399963 * j, r = 0.5 * rayon * sqrt((j + 0.5) / reste);
        coord c{centre.x + r * sin(a), centre.y + r * cos(a), 0};
        while (!libre(c)) c.x += 1e-3 * rayon;
        j++;
        place[ip] = true;
        ou[ip] = c;
    }
    for (int k = 0; k < count; k++) {
        coord c = ou[ip_de[k]];
        t[k] = coord{c.x, c.y, 0};
    }
    return places;
}
