// PRECISION: how well the points of the last resolution are determined, from
// the linearised least-squares model at the coordinates in the table: sigma0
// and its chi-square test, standard deviations and error ellipses of the
// points, normalised residuals and the observation most likely a blunder.
#pragma once

#include "commands/commande.h"
#include "survey/tables.h"

constexpr double SEUIL_FAUTE = 3.29;       // |w| beyond: a blunder (significance 0.001)
constexpr double REDONDANCE_NULLE = 1e-9;  // redundancy number below: nothing controls it
constexpr double DEMI_AXE_PIXELS = 20;     // the largest drawn semi-axis, pixels

enum etat_precision {
    PRECISION_FAITE = 0,
    SANS_RESOLUTION,  // no point computed by a resolution
    SANS_OBSERVATION,
    SINGULIERE,  // some unknown point not determined (indetermine says which)
};

struct point_precision {
    int ip;          // index in the points table
    double sx, sy;   // standard deviations, metres
    double a, b, g;  // semi-axes (metres), bearing of the major one [0, 200)
    double dx, dy;   // one Gauss-Newton step, metres
};

struct obs_precision {
    double v;   // residual after the step, computed - observed
    double sv;  // its standard deviation, sqrt(q_vv)
    double r;   // redundancy number q_vv * p
    double w;   // normalised residual v / sv
};

struct resultat_precision {
    int etat;
    int n, u, r;             // observations, unknown coordinates, redundancy
    double chi2, bas, haut;  // v'Pv and the 95 % interval of chi2(r) (r > 0)
    int npc;                 // computed points, in table order
    point_precision pt[MAXPOINTS];
    obs_precision obs[MAXDONNEES];  // by observation index; those in the model
    int faute;                      // observation with the largest |w| beyond SEUIL_FAUTE, or -1
    bool indetermine[MAXPOINTS];    // SINGULIERE: the points that nothing fixes
};

// Computes everything PRECISION prints into *res, changing and printing nothing.
void calcule_precision(resultat_precision* res);

// The command: the lines on the console and in the journal, the ellipses on
// the picture; a refusal is one line and changes nothing.
void cmd_precision(const commande& c);

// Point i among those that the last PRECISION computed (and printed): 1 when
// it stands where it stood then, -1 when it has moved since, 0 when it was
// not one of them.
int covariance_calculee(int i);

// The covariance (metres squared) of coordinate ci of point i with coordinate
// cj of point j (0 x, 1 y) that the last PRECISION found; both points have
// covariance_calculee 1.
double covariance(int i, int ci, int j, int cj);
