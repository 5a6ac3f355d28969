// AJUSTER: the least-squares adjustment of the whole network, Gauss-Newton
// damped by Levenberg-Marquardt on the linearised model, from starting
// positions found from the observations.
#pragma once

// The whole-line command.
#include "commands/commande.h"

void cmd_ajuster(const commande& c);
