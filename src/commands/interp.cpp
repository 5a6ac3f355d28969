#include "commands/interp.h"

#include <cerrno>
#include <cstring>

#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "commands/aide.h"
#include "commands/dispatch.h"
#include "commands/parser.h"
#include "commands/rapports.h"
#include "commands/settings.h"
#include "edition.h"
#include "graphw/graphw.h"
#include "moindres/ajuster.h"
#include "moindres/precision.h"
#include "plateforme/console.h"
#include "plateforme/fichier.h"
#include "survey/tables.h"

lecture lec;

void reset_interp() {
    if (lec.source) fclose(lec.source);
    lec.source = nullptr;
    lecture_fichier(false);
}

int fichier_occupe(const char* fichier) {
    if (meme_fichier(fichier, sortie.out)) {
        printf("# %s est le journal en cours: commande refusee\n", fichier);
        return 1;
    }
    if (meme_fichier(fichier, lec.source)) {
        printf("# %s est le fichier de commandes en cours de lecture: commande refusee\n", fichier);
        return 1;
    }
    return 0;
}

void lire(const char* fichier) {
    if (fichier_occupe(fichier)) return;
    FILE* f = fopen(fichier, "r");
    if (f && est_dossier(f)) {  // opens, but cannot be read
        fclose(f);
        signale_erreur(fichier, EISDIR);
        return;
    }
    if (!f) {
        perror(fichier);
        return;  // reading goes on from the current source
    }
    if (lec.source) fclose(lec.source);
    lec.source = f;
}

void ecrire(const char* fichier) {
    // The journal named again: it stays open, as reopening it to append would leave it.
    if (fichier[0] && meme_fichier(fichier, sortie.out)) return;
    if (fichier[0] && fichier_occupe(fichier)) return;
    if (sortie.out) fclose(sortie.out);
    sortie.out = nullptr;
    if (fichier[0]) sortie.out = fopen(fichier, "a");
}

// Reads one line into buf (at most cap - 1 bytes, line end included) and
// returns its length, or -1 at the end of the source with nothing read. A
// longer line is read whole: its first bytes fill buf, *trop_long is set and
// the journal still receives every byte of it. *fin tells that the end of the
// source was met by this read (the line then lacks its line end). At a
// terminal the console's line comes from the line editor, and its bytes then
// take the same path as a stream's.
static long lire_ligne(FILE* f, char* buf, int cap, bool* trop_long, bool* fin) {
    long n = 0;
    *trop_long = false;
    *fin = false;
    const char* tape = nullptr;
    // A program that drives tavelo through pipes sees every result before
    // tavelo waits for the next line.
    if (f == stdin) fflush(stdout);
    if (f == stdin && console_editee()) {
        tape = console_lire();
        if (!tape) {
            *fin = true;
            return -1;
        }
    }
    for (;;) {
        int ch = tape ? (*tape ? (unsigned char)*tape++ : EOF) : getc(f);
        if (ch == EOF) {
            *fin = true;
            break;
        }
        if (n < cap - 1) {
            buf[n] = (char)ch;
        } else {
            if (!*trop_long && sortie.out) fwrite(buf, 1, n, sortie.out);
            *trop_long = true;
            if (sortie.out) putc(ch, sortie.out);
        }
        n++;
        if (ch == '\n') break;
    }
    if (n == 0 && *fin) return -1;
    if (*trop_long) {
        if (sortie.out) fflush(sortie.out);
        return n;
    }
    buf[n] = 0;
    if (sortie.out) {
        fwrite(buf, 1, n, sortie.out);
        fflush(sortie.out);
    }
    return n;
}

static void cmd_resoudre() { resoudre(1); }

static void auteur() {
    printf("\nAuteur : Orvand (2005)\n");
    printf("email: %s\n", adresse_contact);
    printf("\n");
}

// The whole-line commands of the loop, in the order in which they are compared.
struct commande_ligne_t {
    const char* nom;
    void (*f)();
    bool nouvelle_seulement;  // absent from the earlier edition
};

static const commande_ligne_t lignes[] = {
    {"RESOUDRE", cmd_resoudre, false},
    {"NOUVEAU", nouveau, false},
    {"DONNEES", donnees, false},
    {"RESIDUS", residus, false},
    {"PONDER", ponder, true},
    {"POINTS", points, false},
    {"AIDE", aide, false},
    {"HELP", aide, false},
    {"AUTEUR", auteur, false},
    {"AJUSTER", cmd_ajuster, true},
    {"PRECISION", precision, true},
};

const char* nom_ligne(int i) {
    if (i-- == 0) return "TERMINER";
    for (const commande_ligne_t& l : lignes) {
        if (l.nouvelle_seulement && ancienne) continue;
        if (i-- == 0) return l.nom;
    }
    return nullptr;
}

void mots_console() {
    static const char* mots[MAXMOTS];
    int n = 0;
    for (int i = 0; n < MAXMOTS && nom_ligne(i); i++) mots[n++] = nom_ligne(i);
    for (int i = 0; n < MAXMOTS && nom_commande(i); i++) mots[n++] = nom_commande(i);
    console_mots(mots, n);
}

// The whole-line commands of the loop; 1 when the line was one of them.
static int commande_ligne(const char* l) {
    for (const commande_ligne_t& c : lignes) {
        if (c.nouvelle_seulement && ancienne) continue;
        if (strcmp(l, c.nom) == 0) {
            c.f();
            return 1;
        }
    }
    return 0;
}

int interp() {
    static char ligne[MAXLIGNE];
    static commande c;
    mots_console();
    for (;;) {
        if (apres_interruption()) reset_interp();  // Ctrl-C: back to the console
        lecture_fichier(lec.source != nullptr);
        FILE* f = lec.source ? lec.source : lec.entree ? lec.entree : stdin;
        bool trop_long, fin;
        long n = lire_ligne(f, ligne, MAXLIGNE, &trop_long, &fin);
        if (trop_long)
            printf("# Ligne trop longue (limite %d caracteres): ligne refusee\n", MAXLIGNE - 1);
        if (n < 0 || (trop_long && fin)) {  // the end of the source
            if (!lec.source) return 1;
            reset_interp();
            continue;
        }
        if (trop_long) continue;
        // The line end is the last character; a carriage return before it goes too.
        ligne[n - 1] = 0;
        if (n >= 2 && ligne[n - 2] == '\r') ligne[n - 2] = 0;
        for (char* p = ligne; *p; p++)
            if (*p >= 'a' && *p <= 'z') *p = (char)(*p - 'a' + 'A');
        if (fin && lec.source) {  // a command file's last line without line end is not run
            reset_interp();
            continue;
        }
        if (strcmp(ligne, "TERMINER") == 0) return 0;
        if (fin) return 1;
        if (!commande_ligne(ligne) && ligne[0] != '#') {
            if (analyser(ligne, &c)) traiter(&c);
        }
        fin_commande();
    }
}
