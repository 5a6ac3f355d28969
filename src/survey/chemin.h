// CHEMIN: a traverse between two known stations.
#pragma once

#include "commands/parser.h"

void cmd_chemin(commande& c);
