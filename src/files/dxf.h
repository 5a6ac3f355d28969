// The drawing exchange file (DXF, AutoCAD release 12, ASCII): ECRIREDXF.
#pragma once

#include "commands/commande.h"

// Writes the known points (POINT entities, layer POINTS, or CALCULES for
// those computed by the last resolution), their names (TEXT, layer NOMS) and
// the distance observations between two known points (LINE, layer
// OBSERVATIONS). Metres; a height that is not known is written as 0.
void ecriredxf(const char* fichier);

// The commands, on the file named by argument 0.
void cmd_ecriredxf(const commande& c);
