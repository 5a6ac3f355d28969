// HELMERT(fichier): the 2D similarity that carries a point file of another
// system onto the table's, from the points that both know, by least squares;
// the file's other points transformed and entered as known points.
#pragma once

#include "commands/commande.h"

void cmd_helmert(const commande& c);
