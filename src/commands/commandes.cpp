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
#include "survey/historique.h"
#include "survey/implanter.h"
#include "survey/observations.h"
#include "survey/sauver.h"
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
    bool change;      // may change the state: ANNULER can undo it
    int min;          // point or number arguments that it reads, at least
    int min_requete;  // the same for NAME(...)?, when it differs (-1: min)
    void (*f)(const commande&);
    bool nouvelle_seulement;  // absent from the earlier edition
    const char* refus;        // with fewer arguments; null: "# NAME demande k argument(s)"
};

constexpr const char* V0_COURT = "# Indiquer au moins la station et la reference du V0\n";

const entree_commande table[] = {
    {"TERMINER", LIGNE, false, 0, -1, nullptr, false, nullptr},
    {"RESOUDRE", LIGNE, true, 0, -1, cmd_resoudre, false, nullptr},
    {"NOUVEAU", LIGNE, true, 0, -1, cmd_nouveau, false, nullptr},
    {"DONNEES", LIGNE, false, 0, -1, cmd_donnees, false, nullptr},
    {"RESIDUS", LIGNE, false, 0, -1, cmd_residus, false, nullptr},
    {"PONDER", LIGNE, true, 0, -1, cmd_ponder, true, nullptr},
    {"POINTS", LIGNE, false, 0, -1, cmd_points, false, nullptr},
    {"AIDE", LIGNE, false, 0, -1, cmd_aide, false, nullptr},
    {"HELP", LIGNE, false, 0, -1, cmd_aide, false, nullptr},
    {"AUTEUR", LIGNE, false, 0, -1, cmd_auteur, false, nullptr},
    {"AJUSTER", LIGNE, true, 0, -1, cmd_ajuster, true, nullptr},
    {"PRECISION", LIGNE, false, 0, -1, cmd_precision, true, nullptr},
    {"NIVELER", LIGNE, true, 0, -1, cmd_niveler, true, nullptr},
    {"OBSERVATIONS", LIGNE, false, 0, -1, cmd_observations, true, nullptr},
    {"ANNULER", LIGNE, false, 0, -1, cmd_annuler, true, nullptr},
    {"RETABLIR", LIGNE, false, 0, -1, cmd_retablir, true, nullptr},

    {"X", NOMMEE, true, 1, -1, cmd_x, false, nullptr},
    {"Y", NOMMEE, true, 1, -1, cmd_y, false, nullptr},
    {"Z", NOMMEE, true, 1, -1, cmd_z, false, nullptr},
    {"D", NOMMEE, true, 2, -1, cmd_d, false, nullptr},
    {"DILZ", NOMMEE, true, 3, 2, cmd_dilz, false, nullptr},  // the query reads no zenith
    {"ANGLE", NOMMEE, true, 3, -1, cmd_angle, false, nullptr},
    {"ANGLE1", NOMMEE, true, 3, -1, cmd_angle1, false, nullptr},
    {"G", NOMMEE, true, 2, -1, cmd_g, false, nullptr},
    {"V0NP", NOMMEE, true, 2, -1, cmd_v0np, false, V0_COURT},
    {"V0", NOMMEE, true, 2, -1, cmd_v0, false, V0_COURT},
    {"V0C", NOMMEE, true, 2, -1, cmd_v0c, false, V0_COURT},
    {"ALIGN", NOMMEE, true, 2, -1, cmd_align, false, "# ALIGN demande au moins 2 arguments: commande refusee\n"},
    {"CHEMIN", NOMMEE, true, 4, -1, cmd_chemin, false,
     "# CHEMIN demande au moins 4 arguments (O,A,...,B,F): commande refusee\n"},
    {"", REGLAGES, true, 0, -1, nullptr, false, nullptr},
    {"CALCULER", NOMMEE, true, 1, -1, cmd_calculer, false,
     "# CALCULER: aucun point nomme, par exemple CALCULER(A,B)\n"},
    {"CSPI", NOMMEE, true, 0, -1, cmd_cspi, true, nullptr},
    {"CSIP1", NOMMEE, true, 2, -1, cmd_csip1, true, "# CSIP1: il faut deux bornes, par exemple CSIP1(1,10)\n"},
    {"CSIP", NOMMEE, true, 2, -1, cmd_csip, true, "# CSIP: il faut deux bornes, par exemple CSIP(1,10)\n"},
    {"LIRE", NOMMEE, true, 0, -1, cmd_lire, false, nullptr},
    {"ECRIRE", NOMMEE, false, 0, -1, cmd_ecrire, false, nullptr},
    {"LIRECAN", NOMMEE, true, 0, -1, cmd_lirecan, false, nullptr},
    {"LIREOBS", NOMMEE, true, 0, -1, cmd_lireobs, false, nullptr},
    {"ECRIRECAN", ECRITURE, false, 0, -1, cmd_ecrirecan, false, nullptr},
    {"ECRIREOBS", ECRITURE, false, 0, -1, cmd_ecrireobs, false, nullptr},
    {"ECRIREDESSIN", ECRITURE, false, 0, -1, cmd_ecriredessin, false, nullptr},
    {"ECRIREDXF", ECRITURE, false, 0, -1, cmd_ecriredxf, true, nullptr},
    {"LIRECSV", NOMMEE, true, 0, -1, cmd_lirecsv, true, nullptr},
    {"ECRIRECSV", ECRITURE, false, 0, -1, cmd_ecrirecsv, true, nullptr},
    {"OTER", NOMMEE, true, 1, -1, cmd_oter, true, nullptr},
    {"ECARTER", NOMMEE, true, 1, -1, cmd_ecarter, true, nullptr},
    {"REPRENDRE", NOMMEE, true, 1, -1, cmd_reprendre, true, nullptr},
    {"SAUVER", ECRITURE, false, 0, -1, cmd_sauver, true, nullptr},
    {"ETAT", NOMMEE, true, 2, -1, cmd_etat, true, nullptr},
    {"DH", NOMMEE, true, 2, -1, cmd_dh, true, nullptr},
    {"HELMERT", NOMMEE, true, 0, -1, cmd_helmert, true, nullptr},
    {"IMPLANTER", NOMMEE, false, 3, -1, cmd_implanter, true,
     "# IMPLANTER demande la station, la reference et au moins un point: commande refusee\n"},
    {"SURFACE", NOMMEE, false, 3, -1, cmd_surface, true,
     "# SURFACE demande au moins 3 points: commande refusee\n"},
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

// The command's line as the history names its step: the record written back,
// its argument list cut short when long.
void decrit(const commande& c, char* texte, size_t taille) {
    size_t n = (size_t)snprintf(texte, taille, "%s", c.nom);
    for (int j = 0; j < c.nargs && n < taille; j++) {
        if (n > 60) {
            n += (size_t)snprintf(texte + n, taille - n, ",...");
            break;
        }
        n += (size_t)snprintf(texte + n, taille - n, "%c%s", j ? ',' : '(', c.args[j]);
    }
    if (c.nargs > 0 && n < taille) n += (size_t)snprintf(texte + n, taille - n, ")");
    if (n < taille && c.val[0] && c.val[0] != '?')
        n += (size_t)snprintf(texte + n, taille - n, "=%s", c.val);
    else if (n < taille && c.val[0])
        n += (size_t)snprintf(texte + n, taille - n, "%s", c.val);
    if (n < taille && c.nargs > 0 && c.ecty[0] && strcmp(c.ecty, "0") != 0)
        snprintf(texte + n, taille - n, "~%s", c.ecty);
}

// Runs e: a command that may change the state is one step of the history
// (a command run by another, or read from a command file opened at the
// console, belongs to the step of the one that started it).
void lance(const entree_commande& e, const commande& c) {
    static int profondeur;
    bool garde = e.change && !ancienne && profondeur == 0;
    if (garde) {
        char texte[120];
        if (e.sorte == LIGNE)
            snprintf(texte, sizeof texte, "%s", e.nom);
        else
            decrit(c, texte, sizeof texte);
        etape_ouvre(texte);
    }
    profondeur++;
    if (e.sorte == REGLAGES)
        regle(*cherche_reglage(c.nom), c.val);
    else
        e.f(c);
    profondeur--;
    if (garde && !lec.source) etape_ferme();
}

}  // namespace

bool commande_ligne(const char* ligne) {
    for (const entree_commande& e : table) {
        if (e.sorte != LIGNE || !e.f || !presente(e)) continue;
        if (strcmp(ligne, e.nom) == 0) {
            static const commande vide{};
            lance(e, vide);
            return true;
        }
    }
    return false;
}

void traiter(const commande& c) {
    for (const entree_commande& e : table) {
        if (e.sorte == LIGNE || !presente(e)) continue;
        if (e.sorte == REGLAGES) {
            if (cherche_reglage(c.nom)) {
                lance(e, c);
                return;
            }
            continue;
        }
        if (strcmp(c.nom, e.nom) != 0) continue;
        if (!assez_args(e, c)) return;
        if (e.sorte == ECRITURE && fichier_occupe(c.args[0])) return;
        lance(e, c);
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
