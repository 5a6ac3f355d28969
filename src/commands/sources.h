// Where lines come from and where the journal goes: the console, the command
// file of LIRE, the journal of ECRIRE.
#pragma once

#include <cstdio>

#include "commands/commande.h"

struct lecture {
    FILE* source;  // the command file being read, or null at the console
    FILE* entree;  // the console's stream: standard input when null (a test
                   // may read the console from memory instead)
};
extern lecture lec;

// LIRE: the file becomes the current input source.
void lire(const char* fichier);

// ECRIRE: the journal becomes that file (appended to), or none for "".
void ecrire(const char* fichier);

// 1, after one "# " line saying why, when writing the file named would
// rewrite the journal or the command file being read.
int fichier_occupe(const char* fichier);

// Back to reading the console, no command file.
void retour_console();

// LIRE and ECRIRE, on the file named by argument 0.
void cmd_lire(const commande& c);
void cmd_ecrire(const commande& c);
