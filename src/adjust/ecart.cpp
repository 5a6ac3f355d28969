// The misfit: sum over the observations of facteur times the squared residual
// divided by its standard deviation. Innermost function of the searches: it
// allocates nothing and reads each position in place.
#include "adjust/ecart.h"

#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "edition.h"
#include "survey/geometrie.h"

coord position(int i, const coord* t) {
    const point& p = tp[i];
    if (p.ninc < 0) return coord{p.x, p.y, p.z};
    return t[p.ninc];
}

static double carre(double a) { return a * a; }

double edist(coord p, coord q, double valeur, double sigma) {
    return carre((dist(q, p) - valeur) / sigma);
}

double eangle(coord s, coord p, coord q, double valeur, double sigma) {
    if (confondus(s, p) || confondus(s, q)) return 10000 / (sigma * sigma);
    double calcule = angleg(s, q) - angleg(s, p);
    return carre(pm200(calcule - valeur) / sigma);
}

double egisement(coord p, coord q, double valeur, double sigma) {
    if (confondus(p, q)) return 1.0;
    return carre(pm200(angleg(p, q) - valeur) / sigma);
}

// The earlier edition divides by fixed scales instead of the standard
// deviations: the mean distance for distances, 100 grads for angles (which
// makes the coincident-target term 10000 / 100^2 = 1.0).
static double sigma_distance(const donnee& o) {
    if constexpr (ancienne) return dmoy != 0 ? dmoy : 1.0;  // 0 before any mapping
    return o.sigma != 0 ? o.sigma : o.valeur * sigmad1 + sigmad;
}

static double sigma_angle(const donnee& o) {
    if constexpr (ancienne) return 100;
    return o.sigma != 0 ? o.sigma : sigmaangle;
}

int contribution(int i, const coord* t, double* c) {
    const donnee& o = td[i];
    double terme;
    if (o.type == 'D') {
        coord p = position(o.p1, t);
        if (!connu(p)) return 0;
        coord q = position(o.p2, t);
        if (!connu(q)) return 0;
        terme = edist(p, q, o.valeur, sigma_distance(o));
    } else if (o.type == 'A') {
        coord s = position(o.p1, t);
        if (!connu(s)) return 0;
        coord p = position(o.p2, t);
        if (!connu(p)) return 0;
        coord q = position(o.p3, t);
        if (!connu(q)) return 0;
        terme = eangle(s, p, q, o.valeur, sigma_angle(o));
    } else if (o.type == 'G') {  // a bearing always contributes
        terme = egisement(position(o.p1, t), position(o.p2, t), o.valeur, sigma_angle(o));
    } else {
        return 0;
    }
    *c = o.facteur * terme;
    return 1;
}

double ecart(const coord* t) {
    double somme = 0.0;
    for (int i = 0; i < nd; i++) {
        double c;
        if (contribution(i, t, &c)) somme += c;
    }
    return somme;
}
