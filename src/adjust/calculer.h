// The point-by-point commands: CALCULER, CSPI, CSIP1, CSIP.
#pragma once

#include "commands/parser.h"

void cmd_calculer(commande& c);
void cmd_cspi(commande& c);
void cmd_csip1(commande& c);
void cmd_csip(commande& c);
