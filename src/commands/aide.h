// The help text and the author lines.
#pragma once

#include "commands/commande.h"

// The help text, on standard output only.
void aide();

// AIDE and HELP: the help text.
void cmd_aide(const commande& c);

// AUTEUR: the author and a contact address, on standard output only.
void cmd_auteur(const commande& c);
