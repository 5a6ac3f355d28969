// The one table of commands: the whole-line commands of the input loop and
// the named commands of the dispatcher, in the order in which they are
// compared, with their argument counts and handlers.
#pragma once

#include "commands/commande.h"

// The whole-line command that the line is, exactly: run, and true; false
// when the line is none of them (TERMINER is the loop's own and not run here).
bool commande_ligne(const char* ligne);

// The dispatcher: runs the command named by c, after checking that it has
// the arguments it reads; an unknown non-empty name prints the help text.
void traiter(const commande& c);

// The i-th command keyword of this edition as the console completes them:
// TERMINER and the whole-line commands, the settings, then the named
// commands; null past the last one.
const char* nom_mot(int i);

// Tab completion of the word texte, compared upper-cased as the loop will see
// it: with etat 0 the first candidate, then the next one at each call with
// etat not 0; null after the last. A candidate is a command keyword, or with
// points a point name that a console line can name. The text is allocated
// with malloc, for the line editor to free.
char* completion(const char* texte, bool points, int etat);

// Gives the console its completion.
void mots_console();
