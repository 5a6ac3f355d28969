// The point-list file: LIRECAN and ECRIRECAN.
#pragma once

#include "commands/commande.h"

#include <cstdio>

void lirecan(const char* fichier);
void ecrirecan(const char* fichier);
double conv(double v);   // INCONNU -> -999, for writing
double convl(double v);  // -999 -> INCONNU, for reading

// A line of a survey file holds at most this many characters, line end included.
constexpr int MAXLIGNEFICHIER = 299;

// What ligne_fichier found.
enum etat_ligne {
    LIGNE_FIN,          // end of the file: nothing read, or a last line without line end
                        // (unless sans_fin)
    LIGNE_BONNE,        // the line is in the buffer, NUL-terminated
    LIGNE_TROP_LONGUE,  // read whole up to its line end, but it does not fit
    LIGNE_BINAIRE,      // holds a NUL byte
};

// Reads one whole line of f into buf (MAXLIGNEFICHIER + 1 bytes), however long
// it is, so that the next read starts on the next line. A last line without
// its line end is used only when sans_fin is set.
etat_ligne ligne_fichier(FILE* f, char* buf, bool sans_fin = false);

// A reader of points opens fichier: null, after the error report, when it
// cannot (the mapping is measured again all the same).
FILE* ouvre_points(const char* fichier);

// 1, after saying that reading stops at line num, when the point nom would
// be new and the points table is full.
bool table_pleine(const char* fichier, int num, const char* nom);

// The end of a reader of points: a read error reported, the file closed, the
// known points measured again (init_resoudre).
void ferme_points(FILE* f, const char* fichier);

// The readers' lines on a line they skip: "# FICHIER, ligne N: pourquoi, ligne
// ignoree", and the one for a line too long.
void ligne_ignoree(const char* fichier, int num, const char* pourquoi);
void ligne_trop_longue(const char* fichier, int num);

// The commands, on the file named by argument 0.
void cmd_lirecan(const commande& c);
void cmd_ecrirecan(const commande& c);
