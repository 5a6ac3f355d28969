// ALIGN: points by abscissa and offset along a base line.
#pragma once

#include "commands/parser.h"

void cmd_align(commande& c);
