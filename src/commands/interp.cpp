#include "commands/interp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "adjust/interruption.h"
#include "commands/commandes.h"
#include "commands/parser.h"
#include "commands/sortie.h"
#include "commands/sources.h"
#include "edition.h"
#include "graphw/graphw.h"
#include "plateforme/console.h"
#include "survey/historique.h"

// A line that the source ended without a line end is never run (its last
// character goes as the line end): it goes to the journal as a comment with a
// line end, so that the next line is not glued to it and a replay skips it.
static void journal_sans_fin(const char* octets, long n) {
    journal_octets("#", 1);
    journal_octets(octets, n);
    journal_octets("\n", 1);
}

suite ligne_lue(const char* octets, long n, origine d, bool fin) {
    static char ligne[MAXLIGNE];
    static commande c;
    if (n <= 0 && !fin) return CONTINUER;  // nothing read, nothing met
    bool trop_long = n > MAXLIGNE - 1;
    if (n > 0 && octets[n - 1] != '\n')
        journal_sans_fin(octets, n);
    else
        journal_octets(octets, n);
    if (trop_long) printf("# Ligne trop longue (limite %d caracteres): ligne refusee\n", MAXLIGNE - 1);
    if ((n == 0 && fin) || (trop_long && fin)) {  // the end of the source
        if (d == CONSOLE) return FIN_ERREUR;
        retour_console();
        return CONTINUER;
    }
    if (trop_long || n <= 0) return CONTINUER;
    memcpy(ligne, octets, (size_t)n);
    ligne[n] = 0;
    // The line end is the last character; a carriage return before it goes too.
    ligne[n - 1] = 0;
    if (n >= 2 && ligne[n - 2] == '\r') ligne[n - 2] = 0;
    majuscules(ligne);
    if (fin && d == FICHIER) {  // a command file's last line without line end is not run
        retour_console();
        return CONTINUER;
    }
    if (strcmp(ligne, "TERMINER") == 0) return FIN_TERMINER;
    if (fin) return FIN_ERREUR;
    if (!commande_ligne(ligne) && ligne[0] != '#') {
        if (analyser(ligne, &c)) traiter(c);
    }
    fin_commande();
    return CONTINUER;
}

void lit_ligne(FILE* f, std::string& l, bool* fin) {
    l.clear();
    *fin = false;
    const char* tape = nullptr;
    // A program that drives tavelo through pipes sees every result before
    // tavelo waits for the next line.
    if (f == stdin) fflush(stdout);
    if (f == stdin && console_editee()) {
        console_terminal();
        tape = console_lire();
        if (!tape) {
            *fin = true;
            return;
        }
    }
    for (;;) {
        int ch = tape ? (*tape ? (unsigned char)*tape++ : EOF) : getc(f);
        if (ch == EOF) {
            *fin = true;
            return;
        }
        l.push_back((char)ch);
        if (ch == '\n') return;
    }
}

int interp(void (*console)(std::string& l, bool* fin)) {
    static std::string l;
    mots_console();
    for (;;) {
        if (apres_interruption()) retour_console();  // Ctrl-C: back to the console
        lecture_fichier(lec.source != nullptr);
        origine d = lec.source ? FICHIER : CONSOLE;
        bool fin;
        if (d == FICHIER)
            lit_ligne(lec.source, l, &fin);
        else if (console)
            console(l, &fin);
        else
            lit_ligne(lec.entree ? lec.entree : stdin, l, &fin);
        suite s = ligne_lue(l.data(), (long)l.size(), d, fin);
        if (!lec.source) etape_ferme();  // back at the console: the step is whole
        if (s != CONTINUER) return s == FIN_TERMINER ? 0 : 1;
    }
}
