// Ctrl-C during a computation: the handler only raises a flag, which
// every algorithm tests where a trial begins; the command that started the
// computation then puts the points back and the input loop says so.
#pragma once

#include <csignal>

#include "survey/tables.h"

// Set by SIGINT while a computation runs or a command file is read.
extern volatile sig_atomic_t arret_demande;

// Installs the platform's handler of Ctrl-C (see plateforme/arret.h).
void init_interruption();

// What the handler does with a Ctrl-C; safe to call from a signal handler
// or another thread. 1 when it is taken: it stops the computation or the
// command file under way (arret_demande), or at a terminal it has nothing
// to stop and is dropped. 0 when the platform's default action applies (the
// program ends), as without a handler.
int recoit_ctrl_c();

// A computation starts or ends (they nest: a query that resolves, CSIP's
// points one by one). While one runs, SIGINT raises arret_demande; outside
// computations and command files SIGINT keeps its default action (except at
// a terminal, see console_terminal).
void debut_calcul();
void fin_calcul();

// Whether a command file is being read: then SIGINT is caught too, and makes
// reading return to the console.
void lecture_fichier(bool oui);

// The console is a terminal with the line editor: a SIGINT that has nothing
// to stop is then dropped instead of ending the program.
void console_terminal();

// 1 when the computation under way must stop now.
inline int interrompu() { return arret_demande != 0; }

// Called by the computation that stopped on the flag: the input loop will
// print the one line saying so.
void calcul_interrompu();

// 1 when a computation of the current command stopped on the flag: the
// command then leaves everything as it was and shows no result.
int calcul_arrete();

// At the start of each pass of the input loop: after an interruption, prints
// its one "# " line, clears the flag and returns 1 (reading then returns to
// the console); otherwise 0.
int apres_interruption();

// The points table as a command found it, to be put back when the command is
// interrupted: count, names, coordinates and unknown numbering.
void garde_points();
void rend_points();

void reset_interruption();
