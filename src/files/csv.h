// Points in a CSV file, as GNSS controllers and spreadsheets write them:
// LIRECSV and ECRIRECSV.
#pragma once

#include <cstdio>

#include "commands/commande.h"

// A CSV point file being read, one point at a time.
struct lecteur_csv {
    FILE* f;
    const char* fichier;
    int num;        // the line last read
    char sep;       // the separator, once a data line has shown it
    bool premiere;  // no line but blank ones yet: the next may be a header
};

// One point of the file: its name upper-cased, x, y and z (INCONNU when the
// line has none), metres, and its line number.
struct point_csv {
    char nom[MAXTEXTE + 1];
    double x, y, z;
    int ligne;
};

// Opens the file for csv_suivant; 0 after the error report when it cannot be opened.
int csv_ouvre(lecteur_csv& l, const char* fichier);

// The next point of the file into *p: 1, or 0 at its end. Every bad line on
// the way is skipped with a message giving its number.
int csv_suivant(lecteur_csv& l, point_csv* p);

void csv_ferme(lecteur_csv& l);

// Reads one point a line, "name, x, y[, z]" (metres): creates the points or
// overwrites their coordinates, a missing z making the height not known.
// Every bad line is skipped with a message giving its number.
void lirecsv(const char* fichier);

// Writes the known points as NOM,X,Y,Z under a header line, six decimals, an
// empty Z where the height is not known.
void ecrirecsv(const char* fichier);

// The commands, on the file named by argument 0.
void cmd_lirecsv(const commande& c);
void cmd_ecrirecsv(const commande& c);
