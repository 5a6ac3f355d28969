// The normal equations N = A'PA, b = A'Pl of the linearised model, dense or
// sparse: the damped Gauss-Newton iteration that every whole-network
// adjustment runs, the rank test, the inverse of a block, and the least
// squares of a sparse linear system. Eigen stays behind this interface.
#pragma once

#include <cmath>
#include <vector>

#include "moindres/lineaire.h"
#include "survey/tables.h"

constexpr int MAXITERATIONS = 100;
constexpr double ARRET_CORRECTION = 1e-7;  // metres: largest undamped correction at the optimum
// A pivot of the normal matrix scaled to a unit diagonal below this: singular.
constexpr double PIVOT_MIN = 1e-10;

// How an adjustment ended.
enum fin_ajustement {
    CONVERGE,      // the undamped correction is below ARRET_CORRECTION
    BLOQUE,        // no step lowers the objective any more
    NON_CONVERGE,  // the steps allowed taken
    ARRETE,        // Ctrl-C
};

struct reglage_normales {
    int creuses = -1;  // 0 dense, 1 sparse, -1 chosen by the number of unknowns
};
extern reglage_normales normales_reg;

// Adjusts t[0 .. count-1] (the ninc numbering in place) from where t holds
// them, in at most maxit steps; a point at INCONNU stays out, with every
// observation that reads it. The damping never goes below plancher, and no
// step moves a coordinate by more than pas_max (metres): both keep points
// that the observations hardly hold from running away. Returns how it ended;
// *iterations the steps taken, *obj the objective at the end. Ctrl-C stops it
// between steps.
int ajustement(coord* t, int count, int maxit, int* iterations, double* obj, double plancher = 0,
               double pas_max = INFINITY);

// The undamped Gauss-Newton correction at t into dx[0 .. 2 count - 1]
// (metres, x then y of each ninc); 0 when the normal equations cannot be solved.
int correction(const coord* t, int count, double* dx);

// The rank test of the normal equations at t: 1 when they are regular;
// otherwise faible flags the points that move in their null space: all of
// them when complet (and the eigenvectors are affordable), else those whose
// pivot vanished.
int reguliere(const coord* t, int count, bool* faible, bool complet);

// The dense normal matrix of the rows of m that are in, for u unknown
// coordinates: n (u x u, column by column) and b, both filled afresh.
void normale_pleine(const modele_lin& m, int u, double* n, double* b);

// One block of the normal equations, from the rows obs[0 .. no-1] of m (all
// in the model), unknown coordinate c at column colonne[c] of u: solved
// through the rank test, its correction dx (u) and inverse q (u x u, column
// by column). 0 when it is singular, after flagging in libre the columns
// that nothing fixes or that move in its null space.
int inverse_bloc(const modele_lin& m, const int* obs, int no, const int* colonne, int u, double* dx,
                 double* q, bool* libre);

// inverse_bloc from a sparse factorisation of the block, for the sparse
// blocks of a levelling: the same contract, the dense rank test deciding
// (and flagging) when the sparse one does not pass.
int inverse_bloc_creux(const modele_lin& m, const int* obs, int no, const int* colonne, int u,
                       double* dx, double* q, bool* libre);

// A term of a sparse linear system: coefficient v of unknown col in equation ligne.
struct terme_lin {
    int ligne, col;
    double v;
};

// The least-squares solution x (nu unknowns) of the equations that the terms
// t (summed where they repeat) and the right-hand sides rhs make, from the
// sparse normal equations; 0 when they cannot be solved or x is no number.
int moindres_carres_creux(const std::vector<terme_lin>& t, const std::vector<double>& rhs, int nu,
                          std::vector<double>& x);
