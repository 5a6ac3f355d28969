// The misfit's objective linearised at trial coordinates, one row per
// observation: its weight, its misclosure and its derivatives on the unknown
// coordinates. The ground for least squares: the precision of a resolution,
// and the steps of a Gauss-Newton adjustment, which can rebuild the model at
// every trial without allocating anything (the caller owns the model).
#pragma once

#include <cstddef>

#include "survey/tables.h"

// Why an observation stays out of the model; DEDANS when it is in.
enum exclusion {
    DEDANS = 0,
    SANS_POSITION,     // an end with no position
    SOMMET_CONFONDU,   // an angle whose vertex has the place of a target
    POINTS_CONFONDUS,  // a distance or a bearing between points in one place
    FACTEUR_NUL,       // weight factor 0 or less
    NON_FINI,          // a weight or a value that is no finite number (a sigma of 0)
    GENRE_INCONNU,     // neither D, A nor G
    ECARTEE,           // set aside by the user: out as if removed, and not reported
};

constexpr int MAXDERIV = 6;                    // x and y of an angle's three points
constexpr int MAXINCONNUES = 2 * MAXPOINTS;    // unknown coordinates, x and y per estimate
constexpr size_t MAXNOMOBS = 3 * MAXNOM + 10;  // "ANGLE(A,B,C)" with the longest names

// Observation i at the trial: exclue, and the rest only when exclue is DEDANS.
struct ligne_lin {
    int exclue;
    double sigma;        // effective sigma, as the misfit divides by it (metres, grads)
    double p;            // weight facteur / sigma^2
    double l;            // misclosure observed - computed (metres; grads in [-200, 200))
    int nc;              // derivatives held, at most MAXDERIV, each unknown coordinate once
    int col[MAXDERIV];   // unknown coordinate: 2 * ninc for x, 2 * ninc + 1 for y
    double a[MAXDERIV];  // derivative of the computed value by it (1, grads per metre)
};

struct modele_lin {
    int nobs;   // nd when built: ligne[i] is observation i
    int ndans;  // rows that are DEDANS
    ligne_lin ligne[MAXDONNEES];
};

// Observation i linearised at the trial t (the layout of estim: a point with
// ninc >= 0 is at t[ninc], every other one where the table has it).
void linearise_obs(int i, const coord* t, ligne_lin* r);

// Every observation of the table linearised at t, into m.
void lineariser(const coord* t, modele_lin* m);

// The objective at t: sum of p * l^2 over the observations in the model
// (no derivatives computed).
double objectif(const coord* t);

// The objective at the trial that m was built at, as objectif computes it
// there: an observation left out only for its derivatives still counts.
double objectif_du_modele(const modele_lin& m);

// Observation i as DONNEES names it: D(A,B), ANGLE(A,B,C), G(A,B). Returns texte.
const char* nom_obs(int i, char* texte, size_t taille);

// Why an observation is left out, as the comment line that names it says it.
const char* texte_exclusion(int e);

// 1 when observation o has a weight factor above 0 and a finite weight and
// value: a model can weigh it wherever its points stand.
bool pesable(const donnee& o);

// One comment line for each observation of m left out for a cause that
// nommee accepts: "# D(A,B) ecartee: <cause>".
void nomme_exclues(const modele_lin& m, bool (*nommee)(int exclue));
