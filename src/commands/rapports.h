// The reports of the whole-line commands DONNEES, RESIDUS, PONDER and POINTS.
#pragma once

#include "commands/commande.h"
#include "commands/residus.h"

// DONNEES, RESIDUS, PONDER, POINTS.
void cmd_donnees(const commande& c);
void cmd_residus(const commande& c);
void cmd_ponder(const commande& c);
void cmd_points(const commande& c);

