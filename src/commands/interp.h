// The input loop: reads command lines from the console or a command file.
#pragma once

#include <cstdio>

// Runs until TERMINER (returns 0) or the end of the console input (returns 1).
int interp();

// LIRE: the file becomes the current input source.
void lire(const char* fichier);

// ECRIRE: the journal becomes that file (appended to), or none for "".
void ecrire(const char* fichier);

// 1, after one "# " line saying why, when writing the file named would
// rewrite the journal or the command file being read.
int fichier_occupe(const char* fichier);

struct lecture {
    FILE* source;  // the command file being read, or null at the console
    FILE* entree;  // the console's stream: standard input when null (a test
                   // may read the console from memory instead)
};
extern lecture lec;

// Back to reading the console, no command file.
void reset_interp();

// The i-th whole-line command of the loop in this edition, TERMINER first,
// or null past the last one.
const char* nom_ligne(int i);

// Gives the console the keywords that it completes: the whole-line commands,
// then the dispatcher's names, at most MAXMOTS of them.
constexpr int MAXMOTS = 128;
void mots_console();
