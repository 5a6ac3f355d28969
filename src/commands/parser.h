// The command line: NAME=value, NAME?, NAME(arg,...)=value~sigma and its variants.
#pragma once

#include "edition.h"

constexpr int MAXTEXTE = 29;  // characters of an argument, value or sigma text
constexpr int MAXNOMCMD = 31;

struct commande {
    char nom[MAXNOMCMD + 1];
    int nargs;
    char args[MAXARGS][MAXTEXTE + 1];
    char val[MAXTEXTE + 1];
    char ecty[MAXTEXTE + 1];
};

// Fill c from the upper-cased line. Returns 1; returns 0 after printing one
// "# " line when a part of the line does not fit the record (the line is then
// refused and c must not be used).
int analyser(const char* ligne, commande* c);

// 1 when t fits one argument: 1 to MAXTEXTE characters that an argument keeps.
int texte_argument(const char* t);
