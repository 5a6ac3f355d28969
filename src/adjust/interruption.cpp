#include "adjust/interruption.h"

#include <cstdio>
#include <cstring>

#include "adjust/resoudre.h"
#include "plateforme/arret.h"

volatile sig_atomic_t arret_demande = 0;
static volatile sig_atomic_t en_calcul = 0;  // nesting depth of computations
static volatile sig_atomic_t en_fichier = 0;
static volatile sig_atomic_t au_terminal = 0;
static bool interrompu_calcul = false;

static point gardes[MAXPOINTS];
static int np_garde = 0;
static coord estim_garde[MAXPOINTS];  // RESIDUS shows the misfit of the last estimates
static int npt_garde = 0;

int recoit_ctrl_c() {
    if (en_calcul > 0 || en_fichier) {
        arret_demande = 1;
        return 1;
    }
    // At a terminal, a Ctrl-C pressed as a command ends stops nothing and
    // must not lose the session.
    return au_terminal ? 1 : 0;
}

void init_interruption() { arret_installe(); }

void debut_calcul() { en_calcul = en_calcul + 1; }
void fin_calcul() {
    if (en_calcul > 0) en_calcul = en_calcul - 1;
}

void lecture_fichier(bool oui) { en_fichier = oui ? 1 : 0; }

void console_terminal() { au_terminal = 1; }

void calcul_interrompu() { interrompu_calcul = true; }
int calcul_arrete() { return interrompu_calcul ? 1 : 0; }

int apres_interruption() {
    if (!arret_demande && !interrompu_calcul) return 0;
    if (interrompu_calcul)
        printf("# Calcul interrompu\n");
    else if (en_fichier)
        printf("# Lecture du fichier de commandes interrompue\n");
    // (A Ctrl-C after the last trial of a computation typed at the console
    // stopped nothing: it is dropped without a word.)
    arret_demande = 0;
    interrompu_calcul = false;
    return 1;
}

void garde_points() {
    np_garde = tab.np;
    memcpy(gardes, tab.tp, sizeof(point) * (size_t)tab.np);
    memcpy(estim_garde, res.estim, sizeof res.estim);
    npt_garde = res.npt;
}

void rend_points() {
    memcpy(tab.tp, gardes, sizeof(point) * (size_t)np_garde);
    for (int i = np_garde; i < tab.np; i++) tab.tp[i] = point{};
    tab.np = np_garde;
    memcpy(res.estim, estim_garde, sizeof res.estim);
    res.npt = npt_garde;
}

void reset_interruption() {
    arret_demande = 0;
    en_calcul = 0;
    en_fichier = 0;
    au_terminal = 0;
    interrompu_calcul = false;
    np_garde = 0;
}
