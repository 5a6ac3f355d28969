// Points in a CSV file, as GNSS controllers and spreadsheets write them:
// LIRECSV and ECRIRECSV.
#pragma once

#include "commands/commande.h"

// Reads one point a line (metres), in the columns that the header names or
// that ordre gives (PENZ: name, east, north, height; C a code, - skipped),
// else "name, x, y[, z]": creates the points or overwrites their coordinates,
// a missing z making the height not known. Every bad line is skipped with a
// message giving its number.
void lirecsv(const char* fichier, const char* ordre = nullptr);

// Writes the known points as NOM,X,Y,Z under a header line, six decimals, an
// empty Z where the height is not known.
void ecrirecsv(const char* fichier);

// The commands, on the file named by argument 0.
void cmd_lirecsv(const commande& c);
void cmd_ecrirecsv(const commande& c);
