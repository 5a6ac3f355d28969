// Station orientation: V0, V0C and V0NP.
#pragma once

#include "commands/parser.h"

// V0 and V0C (the name in c tells which); returns the orientation in grads.
double cmd_v0(commande& c);
double cmd_v0np(commande& c);
