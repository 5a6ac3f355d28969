// CHEMIN: a traverse between two known stations.
#pragma once

#include "commands/commande.h"

void cmd_chemin(const commande& c);
