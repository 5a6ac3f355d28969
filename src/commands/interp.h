// The input loop: one line at a time from the console or a command file.
#pragma once

#include <cstdio>
#include <string>

// Where a line came from.
enum origine { CONSOLE, FICHIER };

// What the loop does after a line.
enum suite { CONTINUER, FIN_TERMINER, FIN_ERREUR };

// One pass of the loop on a line as read: its n bytes, line end included
// when it had one, however long; fin tells that this read met the end of
// its source (with n 0: nothing was left to read). The line goes to the
// journal, then it is normalised and run. FIN_TERMINER after TERMINER (exit
// status 0), FIN_ERREUR at the end of the console input (a non-zero status).
suite ligne_lue(const char* octets, long n, origine d, bool fin);

// Reads one line of f into l, line end included, however long; *fin tells
// that the end of the source was met by this read. At a terminal the
// console's line comes from the line editor, and its bytes then take the
// same path as a stream's.
void lit_ligne(FILE* f, std::string& l, bool* fin);

// Reads lines from the current source and runs them until the loop ends;
// returns the exit status: 0 after TERMINER, 1 at the end of the console input.
// A command file's lines come through lit_ligne; the console's through console
// when it is given (one line into l, as lit_ligne gives it), else from
// lec.entree or the standard input.
int interp(void (*console)(std::string& l, bool* fin) = nullptr);
