// The settings: process-wide values set by NAME=v and shown by NAME?, with
// their keywords and start-up values in one table.
#pragma once

#include "commands/sortie.h"

constexpr int MAXALGO = 120;  // ALGO's text, NUL included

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
    char algo[MAXALGO];  // ALGO: name of the resolution algorithm
    double sigmadh;      // SIGMADH: default sigma of a height difference, metres
    double refraction;   // REFRACTION: refraction coefficient k of trigonometric levelling
};
extern reglages reg;

// One setting: its keyword, where its value lives (a double, an int or a
// text), its start-up value, the format of its query line, and whether the
// earlier edition lacks it.
struct reglage {
    const char* nom;
    double* d;
    int* i;
    char* texte;
    double depart;
    const char* texte_depart;
    const char* format;
    bool nouvelle_seulement;
};

// The setting called nom in this edition, or null.
const reglage* cherche_reglage(const char* nom);

// NAME? (val starting with '?') shows the setting, NAME=v sets it from val.
void regle(const reglage& r, const char* val);

// The i-th setting's keyword in this edition, or null past the last one.
const char* nom_reglage(int i);

// Every setting back to its start-up value.
void reglages_depart();
