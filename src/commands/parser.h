// The parser of command lines into the commande record.
#pragma once

#include "commands/commande.h"

// Fill c from the upper-cased line. Returns 1; returns 0 after printing one
// "# " line when a part of the line does not fit the record (the line is then
// refused and c must not be used).
int analyser(const char* ligne, commande* c);

// 1 when t fits one argument: 1 to MAXTEXTE characters that an argument keeps.
int texte_argument(const char* t);
