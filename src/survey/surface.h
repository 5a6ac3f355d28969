// SURFACE(A,B,C,...): the area and perimeter of the polygon through the named
// points in that order, with the area's standard deviation from the last
// PRECISION when it computed some of them.
#pragma once

#include "commands/commande.h"

void cmd_surface(const commande& c);
