// Damped Gauss-Newton on the linearised model: the normal equations N = A'PA,
// b = A'Pl assembled with Eigen, dense or sparse, and the Levenberg-Marquardt
// iteration that every whole-network adjustment runs.
#pragma once

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <cmath>
#include <vector>

#include "moindres/lineaire.h"
#include "survey/tables.h"

constexpr int MAXITERATIONS = 100;
constexpr double ARRET_CORRECTION = 1e-7;  // metres: largest undamped correction at the optimum

// How an adjustment ended.
enum fin_ajustement {
    CONVERGE,      // the undamped correction is below ARRET_CORRECTION
    BLOQUE,        // no step lowers the objective any more
    NON_CONVERGE,  // the steps allowed taken
    ARRETE,        // Ctrl-C
};

// Normal equations: 0 dense, 1 sparse, -1 chosen by the number of unknowns.
extern int normales_creuses;

using creuse = Eigen::SparseMatrix<double>;

// A sparse pattern, outer and inner indices, to know when a factorisation's
// ordering is to be worked out again.
struct motif {
    std::vector<int> ext, in;
};

// 1 when m's pattern differs from the one p holds, which then becomes m's.
int motif_change(motif& p, const creuse& m);

// The normal equations of a model, for u unknown coordinates (x then y of
// each ninc). An unknown that no observation reads gets a unit diagonal, so
// that its correction is 0.
struct normales {
    int u = 0;
    bool creux = false;
    Eigen::MatrixXd n;  // dense: the whole matrix
    creuse nc;          // sparse: the lower triangle
    Eigen::VectorXd b, diag;
    std::vector<Eigen::Triplet<double>> termes;
    Eigen::LLT<Eigen::MatrixXd> dense;
    Eigen::SimplicialLLT<creuse> simpl;
    motif ordonne;  // the pattern that simpl has the ordering of
    // Sparse: the rows and columns that nc was built for, where each term of
    // the assembly and each diagonal entry goes among its values, and the
    // damped matrix, with nc's pattern when travail_pret.
    std::vector<int> signature, place_terme, place_diag;
    std::vector<int> sans_terme;  // the unknowns given a unit diagonal
    creuse travail;
    bool travail_pret = false;
};

// s.u and s.creux set for count unknown points.
void prepare(normales& s, int count);
void assemble(const modele_lin& m, normales& s);

// Solves (N + lambda diag(N)) dx = b; 0 when the factorisation fails.
int resout(normales& s, double lambda, Eigen::VectorXd& dx);

// Adjusts t[0 .. count-1] (the ninc numbering in place) from where t holds
// them, in at most maxit steps; a point at INCONNU stays out, with every
// observation that reads it. The damping never goes below plancher, and no
// step moves a coordinate by more than pas_max (metres): both keep points
// that the observations hardly hold from running away. Returns how it ended;
// *iterations the steps taken, *obj the objective at the end. Ctrl-C stops it
// between steps.
int ajustement(coord* t, int count, int maxit, int* iterations, double* obj, double plancher = 0,
               double pas_max = INFINITY);
