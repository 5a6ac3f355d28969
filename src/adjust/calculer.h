// The point-by-point commands: CALCULER, CSPI, CSIP1, CSIP.
#pragma once

#include "commands/commande.h"

void cmd_calculer(const commande& c);
void cmd_cspi(const commande& c);
void cmd_csip1(const commande& c);
void cmd_csip(const commande& c);
