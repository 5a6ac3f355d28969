// The dispatcher: runs the branch that owns a command name.
#pragma once

#include "commands/parser.h"

// Runs the command; returns the orientation for V0, V0C and V0NP, and a value
// of no meaning for every other command.
double traiter(commande* c);

// The i-th command name that the dispatcher knows in this edition (the
// settings, then the branches), or null past the last one.
const char* nom_commande(int i);
