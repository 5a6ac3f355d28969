// IMPLANTER(S,R,P1,P2,...): the stake-out list from station S oriented on R.
#pragma once

#include "commands/commande.h"

void cmd_implanter(const commande& c);
