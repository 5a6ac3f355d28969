// ALIGN: points by abscissa and offset along a base line.
#pragma once

#include "commands/commande.h"

void cmd_align(const commande& c);
