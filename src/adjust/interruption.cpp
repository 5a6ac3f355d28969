#include "adjust/interruption.h"

#include <cstdio>
#include <cstring>

#include "adjust/etat.h"
#include "plateforme/arret.h"

// What the handler and the commands know of a Ctrl-C, and the points table
// kept to be put back.
static struct {
    volatile sig_atomic_t en_calcul;  // nesting depth of computations
    volatile sig_atomic_t en_fichier;
    volatile sig_atomic_t au_terminal;
    bool interrompu_calcul;
    point gardes[MAXPOINTS];
    int np_garde;
    coord estim_garde[MAXPOINTS];  // RESIDUS shows the misfit of the last estimates
    int npt_garde;
} ia;

volatile sig_atomic_t arret_demande = 0;

int recoit_ctrl_c() {
    if (ia.en_calcul > 0 || ia.en_fichier) {
        arret_demande = 1;
        return 1;
    }
    // At a terminal, a Ctrl-C pressed as a command ends stops nothing and
    // must not lose the session.
    return ia.au_terminal ? 1 : 0;
}

void init_interruption() { arret_installe(recoit_ctrl_c); }

void debut_calcul() { ia.en_calcul = ia.en_calcul + 1; }
void fin_calcul() {
    if (ia.en_calcul > 0) ia.en_calcul = ia.en_calcul - 1;
}

void lecture_fichier(bool oui) { ia.en_fichier = oui ? 1 : 0; }

void console_terminal() { ia.au_terminal = 1; }

void calcul_interrompu() { ia.interrompu_calcul = true; }
int calcul_arrete() { return ia.interrompu_calcul ? 1 : 0; }

int apres_interruption() {
    if (!arret_demande && !ia.interrompu_calcul) return 0;
    if (ia.interrompu_calcul)
        printf("# Calcul interrompu\n");
    else if (ia.en_fichier)
        printf("# Lecture du fichier de commandes interrompue\n");
    // (A Ctrl-C after the last trial of a computation typed at the console
    // stopped nothing: it is dropped without a word.)
    arret_demande = 0;
    ia.interrompu_calcul = false;
    return 1;
}

void garde_points() {
    ia.np_garde = tab.np;
    memcpy(ia.gardes, tab.tp, sizeof(point) * (size_t)tab.np);
    memcpy(ia.estim_garde, res.estim, sizeof res.estim);
    ia.npt_garde = res.npt;
}

void rend_points() {
    memcpy(tab.tp, ia.gardes, sizeof(point) * (size_t)ia.np_garde);
    for (int i = ia.np_garde; i < tab.np; i++) tab.tp[i] = point{};
    tab.np = ia.np_garde;
    memcpy(res.estim, ia.estim_garde, sizeof res.estim);
    res.npt = ia.npt_garde;
}

void reset_interruption() {
    arret_demande = 0;
    ia.en_calcul = 0;
    ia.en_fichier = 0;
    ia.au_terminal = 0;
    ia.interrompu_calcul = false;
    ia.np_garde = 0;
}
