#include "commands/commandes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "moindres/ajuster.h"
#include "moindres/niveler.h"
#include "adjust/calculer.h"
#include "moindres/precision.h"
#include "adjust/resoudre.h"
#include "commands/aide.h"
#include "commands/rapports.h"
#include "commands/settings.h"
#include "commands/sources.h"
#include "edition.h"
#include "files/canevas.h"
#include "files/csv.h"
#include "files/dxf.h"
#include "files/obsfile.h"
#include "graphw/graphw.h"
#include "plateforme/console.h"
#include "survey/align.h"
#include "survey/chemin.h"
#include "survey/denivelees.h"
#include "survey/helmert.h"
#include "survey/implanter.h"
#include "survey/saisie.h"
#include "survey/station.h"
#include "survey/surface.h"
#include "survey/tables.h"

namespace {

enum forme {
    LIGNE,     // the whole line is the keyword, compared by the input loop
    NOMMEE,    // NAME(args)=v~s and its variants, through the parser
    REGLAGES,  // where the settings are looked up, among the named commands
    ECRITURE,  // named, writes the file of argument 0: refused when that is
               // the journal or the command file being read
};

struct entree_commande {
    const char* nom;
    forme sorte;
    int min;          // point or number arguments that it reads, at least
    int min_requete;  // the same for NAME(...)?, when it differs (-1: min)
    void (*f)(const commande&);
    bool nouvelle_seulement;  // absent from the earlier edition
    const char* refus;        // with fewer arguments; null: "# NAME demande k argument(s)"
};

constexpr const char* V0_COURT = "# Indiquer au moins la station et la reference du V0\n";

const entree_commande table[] = {
    {"TERMINER", LIGNE, 0, -1, nullptr, false, nullptr},
    {"RESOUDRE", LIGNE, 0, -1, cmd_resoudre, false, nullptr},
    {"NOUVEAU", LIGNE, 0, -1, cmd_nouveau, false, nullptr},
    {"DONNEES", LIGNE, 0, -1, cmd_donnees, false, nullptr},
    {"RESIDUS", LIGNE, 0, -1, cmd_residus, false, nullptr},
    {"PONDER", LIGNE, 0, -1, cmd_ponder, true, nullptr},
    {"POINTS", LIGNE, 0, -1, cmd_points, false, nullptr},
    {"AIDE", LIGNE, 0, -1, cmd_aide, false, nullptr},
    {"HELP", LIGNE, 0, -1, cmd_aide, false, nullptr},
    {"AUTEUR", LIGNE, 0, -1, cmd_auteur, false, nullptr},
    {"AJUSTER", LIGNE, 0, -1, cmd_ajuster, true, nullptr},
    {"PRECISION", LIGNE, 0, -1, cmd_precision, true, nullptr},
    {"NIVELER", LIGNE, 0, -1, cmd_niveler, true, nullptr},

    {"X", NOMMEE, 1, -1, cmd_x, false, nullptr},
    {"Y", NOMMEE, 1, -1, cmd_y, false, nullptr},
    {"Z", NOMMEE, 1, -1, cmd_z, false, nullptr},
    {"D", NOMMEE, 2, -1, cmd_d, false, nullptr},
    {"DILZ", NOMMEE, 3, 2, cmd_dilz, false, nullptr},  // the query reads no zenith
    {"ANGLE", NOMMEE, 3, -1, cmd_angle, false, nullptr},
    {"ANGLE1", NOMMEE, 3, -1, cmd_angle1, false, nullptr},
    {"G", NOMMEE, 2, -1, cmd_g, false, nullptr},
    {"V0NP", NOMMEE, 2, -1, cmd_v0np, false, V0_COURT},
    {"V0", NOMMEE, 2, -1, cmd_v0, false, V0_COURT},
    {"V0C", NOMMEE, 2, -1, cmd_v0c, false, V0_COURT},
    {"ALIGN", NOMMEE, 2, -1, cmd_align, false, "# ALIGN demande au moins 2 arguments: commande refusee\n"},
    {"CHEMIN", NOMMEE, 4, -1, cmd_chemin, false,
     "# CHEMIN demande au moins 4 arguments (O,A,...,B,F): commande refusee\n"},
    {"", REGLAGES, 0, -1, nullptr, false, nullptr},
    {"CALCULER", NOMMEE, 1, -1, cmd_calculer, false,
     "# CALCULER: aucun point nomme, par exemple CALCULER(A,B)\n"},
    {"CSPI", NOMMEE, 0, -1, cmd_cspi, true, nullptr},
    {"CSIP1", NOMMEE, 2, -1, cmd_csip1, true, "# CSIP1: il faut deux bornes, par exemple CSIP1(1,10)\n"},
    {"CSIP", NOMMEE, 2, -1, cmd_csip, true, "# CSIP: il faut deux bornes, par exemple CSIP(1,10)\n"},
    {"LIRE", NOMMEE, 0, -1, cmd_lire, false, nullptr},
    {"ECRIRE", NOMMEE, 0, -1, cmd_ecrire, false, nullptr},
    {"LIRECAN", NOMMEE, 0, -1, cmd_lirecan, false, nullptr},
    {"LIREOBS", NOMMEE, 0, -1, cmd_lireobs, false, nullptr},
    {"ECRIRECAN", ECRITURE, 0, -1, cmd_ecrirecan, false, nullptr},
    {"ECRIREOBS", ECRITURE, 0, -1, cmd_ecrireobs, false, nullptr},
    {"ECRIREDESSIN", ECRITURE, 0, -1, cmd_ecriredessin, false, nullptr},
    {"ECRIREDXF", ECRITURE, 0, -1, cmd_ecriredxf, true, nullptr},
    {"LIRECSV", NOMMEE, 0, -1, cmd_lirecsv, true, nullptr},
    {"ECRIRECSV", ECRITURE, 0, -1, cmd_ecrirecsv, true, nullptr},
    {"DH", NOMMEE, 2, -1, cmd_dh, true, nullptr},
    {"HELMERT", NOMMEE, 0, -1, cmd_helmert, true, nullptr},
    {"IMPLANTER", NOMMEE, 3, -1, cmd_implanter, true,
     "# IMPLANTER demande la station, la reference et au moins un point: commande refusee\n"},
    {"SURFACE", NOMMEE, 3, -1, cmd_surface, true, "# SURFACE demande au moins 3 points: commande refusee\n"},
};

bool presente(const entree_commande& e) { return !(e.nouvelle_seulement && ancienne); }

// The arguments that e reads are there; otherwise its refusal, and false.
bool assez_args(const entree_commande& e, const commande& c) {
    int k = c.val[0] == '?' && e.min_requete >= 0 ? e.min_requete : e.min;
    if (c.nargs >= k) return true;
    if (e.refus)
        fputs(e.refus, stdout);
    else
        printf("# %s demande %d argument%s: commande refusee\n", c.nom, k, k > 1 ? "s" : "");
    return false;
}

// The point names that a console line can name, for completion: what an
// argument keeps, upper-cased as the loop reads it.
const char* nom_point(int i) {
    if (i >= tab.np) return nullptr;
    const char* s = tab.tp[i].nom;
    if (!*s) return "";
    for (const char* p = s; *p; p++)
        if (!car_arg(*p) || (*p >= 'a' && *p <= 'z')) return "";
    return s;
}

}  // namespace

bool commande_ligne(const char* ligne) {
    for (const entree_commande& e : table) {
        if (e.sorte != LIGNE || !e.f || !presente(e)) continue;
        if (strcmp(ligne, e.nom) == 0) {
            static const commande vide{};
            e.f(vide);
            return true;
        }
    }
    return false;
}

void traiter(const commande& c) {
    for (const entree_commande& e : table) {
        if (e.sorte == LIGNE || !presente(e)) continue;
        if (e.sorte == REGLAGES) {
            if (const reglage* r = cherche_reglage(c.nom)) {
                regle(*r, c.val);
                return;
            }
            continue;
        }
        if (strcmp(c.nom, e.nom) != 0) continue;
        if (!assez_args(e, c)) return;
        if (e.sorte == ECRITURE && fichier_occupe(c.args[0])) return;
        e.f(c);
        return;
    }
    if (c.nom[0]) aide();
}

const char* nom_mot(int i) {
    for (const entree_commande& e : table) {
        if (e.sorte != LIGNE || !presente(e)) continue;
        if (i-- == 0) return e.nom;
    }
    for (int k = 0; nom_reglage(k); k++)
        if (i-- == 0) return nom_reglage(k);
    for (const entree_commande& e : table) {
        if (e.sorte == LIGNE || e.sorte == REGLAGES || !presente(e)) continue;
        if (i-- == 0) return e.nom;
    }
    return nullptr;
}

char* completion(const char* texte, bool points, int etat) {
    static int i;
    static char prefixe[MAXLIGNE];
    static size_t k;
    if (etat == 0) {
        i = 0;
        for (k = 0; texte[k] && k < (size_t)MAXLIGNE - 1; k++) prefixe[k] = texte[k];
        prefixe[k] = 0;
        majuscules(prefixe);
    }
    for (const char* s; (s = points ? nom_point(i) : nom_mot(i)) != nullptr;) {
        i++;
        if (*s && strncmp(s, prefixe, k) == 0) return strdup(s);
    }
    return nullptr;
}

void mots_console() { console_complete(completion); }
