// The reports of the whole-line commands DONNEES, RESIDUS, PONDER and POINTS.
#pragma once

#include "survey/tables.h"

struct rapports {
    double residu[MAXDONNEES];  // per observation, set by RESIDUS
    double residug;             // global residual of the last RESIDUS
};
extern rapports rapport;

void donnees();
void residus();
void ponder();
void points();

void reset_rapports();
