// The reports of the whole-line commands DONNEES, RESIDUS, PONDER and POINTS.
#pragma once

#include "commands/commande.h"
#include "survey/tables.h"

struct rapports {
    double residu[MAXDONNEES];  // per observation, set by RESIDUS
    double residug;             // global residual of the last RESIDUS
};
extern rapports rapport;

// DONNEES, RESIDUS, PONDER, POINTS.
void cmd_donnees(const commande& c);
void cmd_residus(const commande& c);
void cmd_ponder(const commande& c);
void cmd_points(const commande& c);

