// The reports of the whole-line commands DONNEES, RESIDUS, PONDER and POINTS.
#pragma once

#include "survey/tables.h"

extern double residu[MAXDONNEES];  // per observation, set by RESIDUS
extern double residug;             // global residual of the last RESIDUS

void donnees();
void residus();
void ponder();
void points();

void reset_rapports();
