// Process-wide settings, set and shown by their keywords, and the journal.
#pragma once

#include <cstdio>

constexpr int MAXALGO = 120;
// The settings, set by NAME=v and shown by NAME?.
struct reglages {
    double h;           // H: site altitude, metres
    double CL;          // CL: Lambert correction, units of 1e-5
    double coef;        // COEF: weight factor of new observations
    double eps;         // EPS: reading precision, grads
    double Tx;          // TX: a length, metres, in the orientation tolerance
    double paires;      // PAIRES: pairs of sequences
    double sigmad;      // SIGMAD: default sigma of distances, constant part, metres
    double sigmad1;     // SIGMAD1: default sigma of distances, proportional part
    double sigmaangle;  // SIGMAANGLE: default sigma of angles and bearings, grads
    double eqstop;      // ESTOP: convergence threshold
    double ecartstop;   // ECARTSTOP: misfit below which DG counts a point converged
    double deplinit;    // DEPLINIT: initial step / displacement cap
    int flag_varsimul;  // VARSIM: 1 simultaneous, 0 successive variation
    double echelle;     // ECHELLE: plot scale factor
    double vitessedg;   // VITESSEDG: initial speed of DG
    char algo[120];     // ALGO: name of the resolution algorithm
};
extern reglages reg;

// The journal: every line read and the results shown, or none.
struct sorties {
    FILE* out;
};
extern sorties sortie;

// printf to the journal only (when open), flushed at once.
void journal(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// printf to standard output and, when open, to the journal.
void affiche(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Settings back to their start-up values, journal closed.
void reset_settings();

// The contact address that AUTEUR prints.
extern const char* const adresse_contact;
