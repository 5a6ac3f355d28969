// Station orientation: V0, V0C and V0NP.
#pragma once

#include "commands/parser.h"

// V0 and V0C (the name in c tells which); returns the orientation in grads,
// INCONNU when the command is refused.
double cmd_v0(commande& c);
double cmd_v0np(commande& c);

// 1 when V0(station,reference), the two-argument form, would run; otherwise
// prints one "# " line naming the point at fault, refusing the command cmd,
// and returns 0.
int v0_possible(const char* station, const char* reference, const char* cmd);
