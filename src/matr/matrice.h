// Dense matrices of doubles with a fixed capacity, and an iterative inverse.
// Results are always passed last and must be distinct from the operands.
#pragma once

constexpr int MAXELEM = 8000;  // entries of one matrix, whatever its shape

// Entry (i, j) is elem[i * ncol + j], rows and columns counted from 0.
// A matrix with no row or no column is the empty matrix.
struct matrice {
    int nlig;
    int ncol;
    double elem[MAXELEM];
};

// T = transpose of M.
void transpose(const matrice& m, matrice& t);

// C = B + A, with the shape of A.
void addmatr(const matrice& a, const matrice& b, matrice& c);

// B = x * A.
void psm(double x, const matrice& a, matrice& b);

// Square root of the sum of the squares of all entries.
double norme(const matrice& a);

// M = identity of order n.
void id(int n, matrice& m);

// C = A * B; says so when the inner dimensions differ, and goes on.
void prodmatr(const matrice& a, const matrice& b, matrice& c);

// Largest sum of absolute values over the rows (0 when empty).
double normeligne(const matrice& a);

// Largest sum of absolute values over the columns (0 when empty).
double normecolonne(const matrice& a);

// X = inverse of the square matrix A by the Newton-Schulz iteration, started
// from transpose(A) / (normeligne * normecolonne). Returns the passes made.
int invpr(const matrice& a, matrice& x);

// invpr for a square, non-empty A; otherwise X is emptied and a line says so.
void inverse(const matrice& a, matrice& x);
