// Points in a CSV file, as GNSS controllers and spreadsheets write them:
// LIRECSV and ECRIRECSV.
#pragma once

#include <cstdio>

#include "commands/commande.h"

// Where the name and the coordinates are among a line's fields.
struct colonnes {
    int nom, x, y, z;  // field index, -1 when absent
    int n;             // columns there are (0: not said, the fields after the fourth may be a code)
};

// A CSV point file being read, one point at a time.
struct lecteur_csv {
    FILE* f;
    const char* fichier;
    colonnes col;
    bool par_ordre;  // the columns come from an order argument, not the header
    int num;         // the line last read
    char sep;        // the separator, once a data line has shown it
    bool premiere;   // no line but blank ones yet: the next may be a header
};

// One point of the file: its name upper-cased, x, y and z (INCONNU when the
// line has none), metres, and its line number.
struct point_csv {
    char nom[MAXTEXTE + 1];
    double x, y, z;
    int ligne;
};

// Opens the file for csv_suivant, its columns from ordre (as LIRECSV's
// second argument) or the header; 0, after saying why, when it cannot be read.
int csv_ouvre(lecteur_csv& l, const char* fichier, const char* ordre = nullptr);

// The next point of the file into *p: 1, or 0 at its end (or when its header
// refuses it). Every bad line on the way is skipped with a message giving its number.
int csv_suivant(lecteur_csv& l, point_csv* p);

void csv_ferme(lecteur_csv& l);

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
