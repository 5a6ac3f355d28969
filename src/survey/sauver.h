// SAUVER(fichier): the whole survey as a command file that LIRE reads back,
// silently, into a fresh session: the settings that differ from start-up,
// the points in table order, the observations with their sigma and weight
// factor, and, in ETAT lines, what no typed command can give back (heights
// not given, what the last resolution left, observations set aside, the
// residuals of the last RESIDUS).
#pragma once

#include "commands/commande.h"

void cmd_sauver(const commande& c);

// ETAT(ZDONNE,P)=0|1, ETAT(NINC,P)=k, ETAT(EX|EY|EZ,k)=v, ETAT(RES,champ)=v,
// ETAT(ECARTEE,n)=1, ETAT(RESIDU,n)=v (n counts from 1): one part of the
// state as SAUVER writes it. Silent; refused with one line when it names
// nothing.
void cmd_etat(const commande& c);
