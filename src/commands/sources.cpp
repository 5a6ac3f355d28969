#include "commands/sources.h"

#include <cerrno>

#include "adjust/interruption.h"
#include "commands/sortie.h"
#include "plateforme/fichier.h"

lecture lec;

void retour_console() {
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
        signale_erreur(fichier, errno);
        return;  // reading goes on from the current source
    }
    if (lec.source) fclose(lec.source);
    lec.source = f;
}

void ecrire(const char* fichier) {
    // The journal named again: it stays open, as reopening it to append would leave it.
    if (fichier[0] && meme_fichier(fichier, sortie.out)) return;
    if (fichier[0] && fichier_occupe(fichier)) return;
    ferme_journal();
    if (!fichier[0]) return;
    sortie.out = fopen(fichier, "a");
    // Kept silently otherwise: a journal that the user believes is kept and is not.
    if (!sortie.out) perror(fichier);
}

void cmd_lire(const commande& c) { lire(c.args[0]); }
void cmd_ecrire(const commande& c) { ecrire(c.args[0]); }
