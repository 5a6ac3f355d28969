// NIVELER: the heights of the points that the height differences tie to a
// given height, by least squares, with the statistics that PRECISION prints
// for plane networks: sigma0 and its chi-square test, the heights' standard
// deviations, each difference's residual, redundancy number and normalised
// residual, and the likeliest blunder.
#pragma once

#include "commands/commande.h"
#include "survey/tables.h"

enum etat_nivellement {
    NIVELLEMENT_FAIT = 0,
    SANS_DENIVELEE,
    SIGMA_INVALIDE,  // a difference whose sigma is 0, negative or no number (faute says which)
    NON_RATTACHES,   // points that no chain of differences ties to a given height (libre)
    SINGULIER,       // the normal equations could not be solved
};

struct resultat_nivellement {
    int etat;
    int n, u, r;             // differences, unknown heights, redundancy
    double chi2, bas, haut;  // v'Pv and the 95 % interval of chi2(r) (r > 0)
    int nu;                  // unknown points, in table order: ip[0 .. nu - 1]
    int ip[MAXPOINTS];
    double z[MAXPOINTS];                              // their heights, metres (by rank)
    double sz[MAXPOINTS];                             // their standard deviations
    double v[MAXDH], sv[MAXDH], rd[MAXDH], w[MAXDH];  // by difference, as PRECISION's
    int faute;              // difference of largest |w| beyond SEUIL_FAUTE, or -1
    int plus_grand;         // difference of largest |w|, or -1 (the likeliest blunder)
    bool libre[MAXPOINTS];  // NON_RATTACHES: by point index
};

// 1 when the height of point i was given (typed, read from a file): a fixed
// height of the levelling; a computed one is computed again.
bool hauteur_donnee(int i);

// Computes everything NIVELER prints into *r, changing and printing nothing.
void calcule_nivellement(resultat_nivellement* r);

// The command: the heights into the table and the lines on the console and
// in the journal; a refusal is one line and changes nothing.
void cmd_niveler(const commande& c);
