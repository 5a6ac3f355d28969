#include "commands/dispatch.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "adjust/calculer.h"
#include "commands/aide.h"
#include "commands/interp.h"
#include "commands/settings.h"
#include "edition.h"
#include "files/canevas.h"
#include "files/csv.h"
#include "files/dxf.h"
#include "files/obsfile.h"
#include "graphw/graphw.h"
#include "survey/align.h"
#include "survey/chemin.h"
#include "survey/saisie.h"
#include "survey/station.h"

// One setting: its keyword, then either a double or the int VARSIM or the text ALGO.
struct reglage {
    const char* nom;
    double* d;
    int* i;
    char* texte;
};

static const reglage reglages[] = {
    {"H", &reg.h, nullptr, nullptr},
    {"CL", &reg.CL, nullptr, nullptr},
    {"COEF", &reg.coef, nullptr, nullptr},
    {"EPS", &reg.eps, nullptr, nullptr},
    {"TX", &reg.Tx, nullptr, nullptr},
    {"PAIRES", &reg.paires, nullptr, nullptr},
    {"SIGMAD", &reg.sigmad, nullptr, nullptr},
    {"SIGMAD1", &reg.sigmad1, nullptr, nullptr},
    {"SIGMAANGLE", &reg.sigmaangle, nullptr, nullptr},
    {"ESTOP", &reg.eqstop, nullptr, nullptr},
    {"ECARTSTOP", &reg.ecartstop, nullptr, nullptr},
    {"DEPLINIT", &reg.deplinit, nullptr, nullptr},
    {"VARSIM", nullptr, &reg.flag_varsimul, nullptr},
    {"ECHELLE", &reg.echelle, nullptr, nullptr},
    {"VITESSEDG", &reg.vitessedg, nullptr, nullptr},
    {"ALGO", nullptr, nullptr, reg.algo},
};

// A setting looks only at val: '?' first shows it, anything else sets it.
static void regle(const reglage& r, const commande& c) {
    if (c.val[0] == '?') {
        if (r.d)
            affiche("%s=%lf\n", r.nom, *r.d);
        else if (r.i)
            affiche("%s=%d\n", r.nom, *r.i);
        else
            affiche("%s=%s\n", r.nom, r.texte);
        return;
    }
    if (r.d) {
        double v = strtod(c.val, nullptr);
        if (!std::isfinite(v)) {  // every computation after it would be garbage
            printf("# %s: nombre non fini, reglage inchange\n", r.nom);
            return;
        }
        *r.d = v;
    } else if (r.i)
        *r.i = (int)strtol(c.val, nullptr, 10);
    else
        snprintf(r.texte, MAXALGO, "%s", c.val);
}

// The command branches, in the order in which the names are compared.
struct branche {
    const char* nom;
    double (*f)(commande&);
    bool nouvelle_seulement;  // absent from the earlier edition
};

template <void (*F)(commande&)>
static double sans_valeur(commande& c) {
    F(c);
    return 0;
}

static void cmd_lire(commande& c) { lire(c.args[0]); }
static void cmd_ecrire(commande& c) { ecrire(c.args[0]); }
// Reads, or writes unless the name is the journal's or a command file's.
template <void (*R)(const char*)>
static void depuis_fichier(commande& c) {
    R(c.args[0]);
}
template <void (*W)(const char*)>
static void vers_fichier(commande& c) {
    if (!fichier_occupe(c.args[0])) W(c.args[0]);
}

static const branche branches[] = {
    {"X", sans_valeur<cmd_x>, false},
    {"Y", sans_valeur<cmd_y>, false},
    {"Z", sans_valeur<cmd_z>, false},
    {"D", sans_valeur<cmd_d>, false},
    {"DILZ", sans_valeur<cmd_dilz>, false},
    {"ANGLE", sans_valeur<cmd_angle>, false},
    {"ANGLE1", sans_valeur<cmd_angle1>, false},
    {"G", sans_valeur<cmd_g>, false},
    {"V0NP", cmd_v0np, false},
    {"V0", cmd_v0, false},
    {"V0C", cmd_v0, false},
    {"ALIGN", sans_valeur<cmd_align>, false},
    {"CHEMIN", sans_valeur<cmd_chemin>, false},
    // the settings come here, then:
    {"CALCULER", sans_valeur<cmd_calculer>, false},
    {"CSPI", sans_valeur<cmd_cspi>, true},
    {"CSIP1", sans_valeur<cmd_csip1>, true},
    {"CSIP", sans_valeur<cmd_csip>, true},
    {"LIRE", sans_valeur<cmd_lire>, false},
    {"ECRIRE", sans_valeur<cmd_ecrire>, false},
    {"LIRECAN", sans_valeur<depuis_fichier<lirecan>>, false},
    {"LIREOBS", sans_valeur<depuis_fichier<lireobs>>, false},
    {"ECRIRECAN", sans_valeur<vers_fichier<ecrirecan>>, false},
    {"ECRIREOBS", sans_valeur<vers_fichier<ecrireobs>>, false},
    {"ECRIREDESSIN", sans_valeur<vers_fichier<ecriredessin>>, false},
    {"ECRIREDXF", sans_valeur<vers_fichier<ecriredxf>>, true},
    {"LIRECSV", sans_valeur<depuis_fichier<lirecsv>>, true},
    {"ECRIRECSV", sans_valeur<vers_fichier<ecrirecsv>>, true},
};

const char* nom_commande(int i) {
    for (const reglage& r : reglages)
        if (i-- == 0) return r.nom;
    for (const branche& b : branches) {
        if (b.nouvelle_seulement && ancienne) continue;
        if (i-- == 0) return b.nom;
    }
    return nullptr;
}

double traiter(commande* c) {
    // Every name is distinct, so the settings may be looked up apart from the
    // branches without changing which one runs.
    for (const reglage& r : reglages)
        if (strcmp(c->nom, r.nom) == 0) {
            regle(r, *c);
            return 0;
        }
    for (const branche& b : branches) {
        if (b.nouvelle_seulement && ancienne) continue;
        if (strcmp(c->nom, b.nom) == 0) return b.f(*c);
    }
    if (c->nom[0]) aide();
    return 0;
}
