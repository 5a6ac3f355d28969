// Process-wide settings, set and shown by their keywords, and the journal.
#pragma once

#include <cstdio>

extern double h;           // H: site altitude, metres
extern double CL;          // CL: Lambert correction, units of 1e-5
extern double coef;        // COEF: weight factor of new observations
extern double eps;         // EPS: reading precision, grads
extern double Tx;          // TX: a length, metres, in the orientation tolerance
extern double paires;      // PAIRES: pairs of sequences
extern double sigmad;      // SIGMAD: default sigma of distances, constant part, metres
extern double sigmad1;     // SIGMAD1: default sigma of distances, proportional part
extern double sigmaangle;  // SIGMAANGLE: default sigma of angles and bearings, grads
extern double eqstop;      // ESTOP: convergence threshold
extern double ecartstop;   // ECARTSTOP: misfit below which DG counts a point converged
extern double deplinit;    // DEPLINIT: initial step / displacement cap
extern int flag_varsimul;  // VARSIM: 1 simultaneous, 0 successive variation
extern double echelle;     // ECHELLE: plot scale factor
extern double vitessedg;   // VITESSEDG: initial speed of DG
constexpr int MAXALGO = 120;
extern char algo[MAXALGO];  // ALGO: name of the resolution algorithm

// The journal: every line read and the results shown, or none.
extern FILE* out;

// printf to the journal only (when open), flushed at once.
void journal(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// printf to standard output and, when open, to the journal.
void affiche(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Settings back to their start-up values, journal closed.
void reset_settings();

// The contact address that AUTEUR prints.
extern const char* const adresse_contact;
