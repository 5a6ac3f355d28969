// The misfit: the weighted sum over the observations of the squared residuals
// divided by their standard deviations, for a trial position of the unknowns.
#pragma once

#include <bit>
#include <cstdint>

#include "survey/tables.h"

// Position of point i during an evaluation: its table coordinates when its
// ninc is negative, else entry ninc of the trial array t.
coord position(int i, const coord* t);

double ecart(const coord* t);

// Same x and y to the bit: a term is a function of the bits of its positions.
inline bool memes_bits(coord a, coord b) {
    return std::bit_cast<uint64_t>(a.x) == std::bit_cast<uint64_t>(b.x) &&
           std::bit_cast<uint64_t>(a.y) == std::bit_cast<uint64_t>(b.y);
}

// What the misfit divides observation o's residual by: its effective standard
// deviation (metres for D, grads for A and G; the earlier edition's fixed scales).
double sigma_ecart(const donnee& o);

// Observation i's share of the misfit, facteur times its term: 1 and *c when
// it contributes, 0 when it is skipped. ecart adds these in table order.
int contribution(int i, const coord* t, double* c);
double edist(coord p, coord q, double valeur, double sigma);
double eangle(coord s, coord p, coord q, double valeur, double sigma);
double egisement(coord p, coord q, double valeur, double sigma);

// The searches' misfit at the cost of what a trial moves, the same double as
// ecart to the bit. A base is an array whose contributions and partial sums
// in table order are kept; a trial is the base with one entry moved, and only
// the observations that read that entry are computed again. The sums before
// the first of them are the kept ones; from there on the contributions are
// added again in table order, as ecart adds them.

constexpr int MAXESSAIS = 8;  // positions of one point evaluated together

struct base_ecart {
    coord vu[MAXPOINTS];      // the array, entries 0 .. npt-1
    double part[MAXDONNEES];  // each observation's contribution, 0.0 when skipped
    double ap[MAXDONNEES];    // an angle's bearings of its targets, grads,
    double aq[MAXDONNEES];    // when angles[i]
    bool angles[MAXDONNEES];
    double avant[MAXDONNEES + 1];  // avant[i]: sum of the contributions before i,
    int valide;                    // for i up to valide
    double somme;                  // the misfit, when somme_ok
    bool somme_ok;
    bool sale[MAXDONNEES];  // to compute again in the move under way
    int pile[MAXDONNEES];   // which ones
};

// What a base or a trial keeps of one observation: its contribution (0.0 when
// skipped) and, for an angle computed from two bearings, those bearings.
struct part_obs {
    double c, ap, aq;
    bool angles;
};

// One thread's scratch and the evaluations it made (folded into evs.essais and
// evs.termes by compte_travail, in the thread that owns the counts).
struct travail {
    part_obs neuf[MAXESSAIS][MAXDONNEES];  // the trials' parts, by place in the list
    double c[MAXESSAIS][MAXDONNEES];       // their contributions, side by side for the sums
    coord tab[MAXPOINTS];                  // an array the thread builds
    long essais, termes;
};

// The incremental evaluation's state: the main thread's base, which observations
// read each unknown index, and the evaluations made by the searches.
struct evaluations {
    base_ecart base;  // the main thread's: estim, while a search runs
    // The observations that read unknown index k are liste[debut[k]] ..
    // liste[debut[k + 1] - 1], in table order, each once.
    int debut[MAXPOINTS + 1];
    int liste[3 * MAXDONNEES];
    int place[MAXPOINTS];  // scratch of the listing
    int bouge[MAXPOINTS];  // scratch of base_suit: the entries that moved
    // Evaluations made by the searches since start-up, and the observation
    // terms they computed (a kept contribution is not counted again).
    long essais, termes;
};
extern evaluations evs;

// A search starts, after the numbering, the tables and the settings are in
// place and before anything of those changes again: the observations that
// read each unknown index are listed, then evs.base keeps estim.
void base_depart(travail& w);

// Observations that read unknown index k (each once, in table order).
int nb_lus(int k);

// b keeps t (entries 0 .. npt-1), every term computed; returns ecart(t).
double base_charge(base_ecart& b, const coord* t, travail& w);

// ecart of the array b keeps, counted as one evaluation; base_somme uncounted.
double base_ecart_de(base_ecart& b, travail& w);
double base_somme(base_ecart& b);

// e[j] = ecart of b's array with entry k at pos[j], j = 0 .. m-1; the trials'
// parts go to w.neuf[r0 + j] (r0 + m at most MAXESSAIS). b keeps its array.
// Several threads may share one b once base_prete(b) has run.
void base_essais(base_ecart& b, int k, const coord* pos, int m, double* e, travail& w, int r0 = 0);
void base_prete(base_ecart& b);

// b's array takes the trial of row r of w's last base_essais (entry k at pos,
// misfit e): what that trial computed is kept, nothing is computed again.
void base_adopte(base_ecart& b, int k, coord pos, int r, double e, travail& w);

// b's array takes pos[a] at entry k[a], a = 0 .. nk-1; the sums are added
// again when next needed (base_somme).
void base_deplace(base_ecart& b, int nk, const int* k, const coord* pos, travail& w);

// b's array becomes t (entries 0 .. npt-1), compared bit for bit to find
// what moved; the sums are added again when next needed.
void base_suit(base_ecart& b, const coord* t, travail& w);

// ecart(t) for the plain evaluation, counted as one evaluation of nd terms.
double ecart_plein(const coord* t);

// w's evaluations folded into evs.essais and evs.termes.
void compte_travail(travail& w);
