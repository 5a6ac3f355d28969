// The observation file: LIREOBS and ECRIREOBS.
#pragma once

#include "commands/commande.h"

void lireobs(const char* fichier);
void ecrireobs(const char* fichier);

// The commands, on the file named by argument 0.
void cmd_lireobs(const commande& c);
void cmd_ecrireobs(const commande& c);
