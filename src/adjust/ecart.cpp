// The misfit: sum over the observations of facteur times the squared residual
// divided by its standard deviation. Innermost function of the searches: it
// allocates nothing and reads each position in place.
#include "adjust/ecart.h"

#include <bit>
#include <cstdint>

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

double sigma_ecart(const donnee& o) { return o.type == 'D' ? sigma_distance(o) : sigma_angle(o); }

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

bool essai_plein = false;
long nb_essais = 0;
long nb_termes = 0;

// What ecart_essai keeps between two evaluations. The observations that read
// unknown index k are liste[debut[k]] .. liste[debut[k + 1] - 1], in table order.
static int debut[MAXPOINTS + 1];
static int liste[3 * MAXDONNEES];
static int nref;                      // trial entries 0 .. nref-1 are read by some observation
static coord vu[MAXPOINTS];           // those entries of the last array evaluated
static double part_c[MAXDONNEES];     // each observation's contribution for that array
static bool part_ok[MAXDONNEES];      // false: the observation was skipped
static double avant[MAXDONNEES + 1];  // sum of the contributions before observation i
static bool sale[MAXDONNEES];         // to recompute in the evaluation under way
static int pile[MAXDONNEES];          // which ones
static bool garde = false;            // false: nothing kept, the next evaluation is full

// Unknown indices of the points that observation o reads, as contribution
// reads them; returns how many (a point held fixed reads the table instead).
static int lus(const donnee& o, int* k) {
    int ref[3], nr = 0, m = 0;
    if (o.type == 'D' || o.type == 'G' || o.type == 'A') {
        ref[nr++] = o.p1;
        ref[nr++] = o.p2;
        if (o.type == 'A') ref[nr++] = o.p3;
    }
    for (int j = 0; j < nr; j++)
        if (tp[ref[j]].ninc >= 0) k[m++] = tp[ref[j]].ninc;
    return m;
}

void ecart_prepare() {
    static int place[MAXPOINTS];
    for (int k = 0; k <= MAXPOINTS; k++) debut[k] = 0;
    nref = 0;
    int k[3];
    for (int i = 0; i < nd; i++) {
        int m = lus(td[i], k);
        for (int j = 0; j < m; j++) {
            debut[k[j] + 1]++;
            if (nref < k[j] + 1) nref = k[j] + 1;
        }
    }
    for (int q = 0; q < nref; q++) debut[q + 1] += debut[q];
    for (int q = 0; q < nref; q++) place[q] = debut[q];
    for (int i = 0; i < nd; i++) {
        int m = lus(td[i], k);
        for (int j = 0; j < m; j++) liste[place[k[j]]++] = i;
    }
    for (int i = 0; i < nd; i++) sale[i] = false;
    garde = false;
}

// Compared bit for bit: a term is a function of the bits of its positions.
static bool differe(coord a, coord b) {
    return std::bit_cast<uint64_t>(a.x) != std::bit_cast<uint64_t>(b.x) ||
           std::bit_cast<uint64_t>(a.y) != std::bit_cast<uint64_t>(b.y);
}

double ecart_essai(const coord* t) {
    nb_essais++;
    if (essai_plein) {
        nb_termes += nd;
        return ecart(t);
    }
    int premier;  // first observation whose contribution changed
    if (!garde) {
        for (int q = 0; q < nref; q++) vu[q] = t[q];
        for (int i = 0; i < nd; i++) part_ok[i] = contribution(i, t, &part_c[i]);
        nb_termes += nd;
        avant[0] = 0.0;
        premier = 0;
        garde = true;
    } else {
        int ns = 0;
        for (int q = 0; q < nref; q++) {
            if (!differe(t[q], vu[q])) continue;
            vu[q] = t[q];
            for (int j = debut[q]; j < debut[q + 1]; j++) {
                int i = liste[j];
                if (!sale[i]) {
                    sale[i] = true;
                    pile[ns++] = i;
                }
            }
        }
        premier = nd;
        for (int s = 0; s < ns; s++) {
            int i = pile[s];
            sale[i] = false;
            part_ok[i] = contribution(i, t, &part_c[i]);
            if (premier > i) premier = i;
        }
        nb_termes += ns;
    }
    // The sums before the first changed contribution are those of the last
    // evaluation; from there on they are added again, in table order.
    double somme = avant[premier];
    for (int i = premier; i < nd; i++) {
        if (part_ok[i]) somme += part_c[i];
        avant[i + 1] = somme;
    }
    return somme;
}
