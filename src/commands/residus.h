// What the last RESIDUS left for PONDER: one residual per observation index.
#pragma once

#include "survey/tables.h"

struct rapports {
    double residu[MAXDONNEES];  // per observation, set by RESIDUS
    double residug;             // global residual of the last RESIDUS
};
extern rapports rapport;
