// The observations by number: OBSERVATIONS lists them, OTER removes them,
// ECARTER sets one aside and REPRENDRE takes it back. Numbers count from 1
// in table order, the observations' table then the height differences';
// removing closes the gap, setting aside keeps the number.
#pragma once

#include <cstddef>

#include "commands/commande.h"

void cmd_observations(const commande& c);
void cmd_oter(const commande& c);
void cmd_ecarter(const commande& c);
void cmd_reprendre(const commande& c);

// How many numbers there are: the observations and the height differences.
int nobs_numerotees();

// Observation i (index; from tab.nd on, height difference i - tab.nd) as a
// line DH(A,B)=v~s, or otherwise of the language, D(A,B)=v~s,
// ANGLE(A,S,B)=v~s or G(A,B)=v~s, with the sigma stored; returns texte.
const char* texte_observation(int i, char* texte, size_t taille);

// Removes observation i (index, numbered as texte_observation): the later
// ones move up one place, and the residuals of the last RESIDUS with them.
void supprime_observation(int i);
