#include "commands/settings.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "edition.h"
#include "plateforme/nombre.h"

reglages reg;

#define REEL(nom, champ, depart) {nom, &reg.champ, nullptr, nullptr, depart, nullptr, "%s=%lf\n", false}

static const reglage table[] = {
    REEL("H", h, 0),
    REEL("CL", CL, 0),
    REEL("COEF", coef, 1.0),
    REEL("EPS", eps, 0.0015),
    REEL("TX", Tx, 0.2),
    REEL("PAIRES", paires, 2.0),
    REEL("SIGMAD", sigmad, 0.002),
    REEL("SIGMAD1", sigmad1, 0.00002),
    REEL("SIGMAANGLE", sigmaangle, 0.003),
    REEL("ESTOP", eqstop, 0.0001),
    REEL("ECARTSTOP", ecartstop, 0),
    REEL("DEPLINIT", deplinit, 0),
    {"VARSIM", nullptr, &reg.flag_varsimul, nullptr, 0, nullptr, "%s=%d\n", false},
    REEL("ECHELLE", echelle, 0.3),
    REEL("VITESSEDG", vitessedg, 0),
    {"ALGO", nullptr, nullptr, reg.algo, 0, "SIMULT", "%s=%s\n", false},
    {"SIGMADH", &reg.sigmadh, nullptr, nullptr, 0.002, nullptr, "%s=%lf\n", true},
    {"REFRACTION", &reg.refraction, nullptr, nullptr, 0.13, nullptr, "%s=%lf\n", true},
};

#undef REEL

static bool present(const reglage& r) { return !(r.nouvelle_seulement && ancienne); }

const reglage* cherche_reglage(const char* nom) {
    for (const reglage& r : table)
        if (present(r) && strcmp(nom, r.nom) == 0) return &r;
    return nullptr;
}

const char* nom_reglage(int i) {
    for (const reglage& r : table)
        if (present(r) && i-- == 0) return r.nom;
    return nullptr;
}

void regle(const reglage& r, const char* val) {
    if (val[0] == '?') {
        if (r.d)
            affiche(r.format, r.nom, *r.d);
        else if (r.i)
            affiche(r.format, r.nom, *r.i);
        else
            affiche(r.format, r.nom, r.texte);
        return;
    }
    if (r.d) {
        double v = lit_nombre(val, nullptr);
        if (!std::isfinite(v)) {  // every computation after it would be garbage
            printf("# %s: nombre non fini, reglage inchange\n", r.nom);
            return;
        }
        *r.d = v;
    } else if (r.i)
        *r.i = (int)strtol(val, nullptr, 10);
    else
        snprintf(r.texte, MAXALGO, "%s", val);
}

void reglages_depart() {
    for (const reglage& r : table) {
        if (r.d) *r.d = r.depart;
        if (r.i) *r.i = (int)r.depart;
        if (r.texte) snprintf(r.texte, MAXALGO, "%s", r.texte_depart);
    }
}
