// CSV point files. The separator (',', ';' or a tab) is found from the first
// data line; with ';' a decimal comma is read as a point. Fields may be quoted
// ("" for a quote inside); blanks around a field, empty fields at the end of a
// line, blank lines, a UTF-8 byte-order mark and CR before the line end are
// ignored. Fields after the fourth (a point code) are not read.
#include "files/csv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "adjust/resoudre.h"
#include "commands/parser.h"
#include "files/canevas.h"
#include "plateforme/fichier.h"
#include "plateforme/nombre.h"
#include "survey/tables.h"

constexpr int MAXCHAMPS = 4;  // name, x, y, z

// The fields of one line.
struct champs {
    char t[MAXCHAMPS][MAXLIGNEFICHIER + 1];
    int n;  // fields up to the last one that is not empty; only the first MAXCHAMPS are kept
};

static bool blanc(char ch, char sep) { return ch == ' ' || (ch == '\t' && sep != '\t'); }

// The separator of a line: a tab, else ';', else ',', outside quotes; 0 when
// it holds none.
static char separateur(const char* ligne) {
    bool guillemets = false, pv = false, tabul = false, virgule = false;
    for (const char* p = ligne; *p; p++) {
        if (*p == '"') guillemets = !guillemets;
        if (guillemets) continue;
        if (*p == '\t') tabul = true;
        if (*p == ';') pv = true;
        if (*p == ',') virgule = true;
    }
    return tabul ? '\t' : pv ? ';' : virgule ? ',' : 0;
}

// Splits ligne (line end removed) at sep. 0 when a quoted field is not closed
// or is followed by something else than its separator.
static int decoupe(const char* ligne, char sep, champs& c) {
    c.n = 0;
    const char* p = ligne;
    for (int k = 0;; k++) {
        char tmp[MAXLIGNEFICHIER + 1];
        int l = 0;
        while (blanc(*p, sep)) p++;
        if (*p == '"') {
            for (p++;; p++) {
                if (*p == 0) return 0;
                if (*p == '"' && p[1] != '"') break;
                if (*p == '"') p++;
                tmp[l++] = *p;
            }
            p++;
            while (blanc(*p, sep)) p++;
            if (*p && *p != sep) return 0;
        } else {
            while (*p && *p != sep) tmp[l++] = *p++;
            while (l > 0 && blanc(tmp[l - 1], sep)) l--;
        }
        tmp[l] = 0;
        if (k < MAXCHAMPS) memcpy(c.t[k], tmp, (size_t)l + 1);
        if (l > 0) c.n = k + 1;
        if (*p == 0) return 1;
        p++;
    }
}

// The field as a number (strtod, the whole field), ',' read as '.' with the
// ';' separator. 0 when it is no number.
static int nombre(const char* champ, char sep, double& v) {
    char t[MAXLIGNEFICHIER + 1];
    snprintf(t, sizeof t, "%s", champ);
    if (sep == ';')
        for (char* q = t; *q; q++)
            if (*q == ',') *q = '.';
    char* fin;
    v = lit_nombre(t, &fin);
    return fin != t && *fin == 0;
}

// A header: no coordinate field holds a number.
static bool entete(const champs& c, char sep) {
    double v;
    for (int k = 1; k < c.n && k < MAXCHAMPS; k++)
        if (nombre(c.t[k], sep, v)) return false;
    return true;
}

// Upper-cases nom; 1 when it is a name that can be typed as an argument.
static int nom_valide(char* nom) {
    majuscules(nom);
    return texte_argument(nom);
}

int csv_ouvre(lecteur_csv& l, const char* fichier) {
    l.f = ouvre_points(fichier);
    l.fichier = fichier;
    l.num = 0;
    l.sep = 0;
    l.premiere = true;
    return l.f != nullptr;
}

int csv_suivant(lecteur_csv& lc, point_csv* pt) {
    static char ligne[MAXLIGNEFICHIER + 1];
    static champs c;
    const char* fichier = lc.fichier;
    for (;;) {
        int num = ++lc.num;
        etat_ligne e = ligne_fichier(lc.f, ligne, true);
        if (e == LIGNE_FIN) return 0;
        if (e == LIGNE_TROP_LONGUE) {
            ligne_trop_longue(fichier, num);
            continue;
        }
        if (e == LIGNE_BINAIRE) {
            ligne_ignoree(fichier, num, "caractere nul");
            continue;
        }
        char* l = ligne;
        if (num == 1 && strncmp(l, "\xEF\xBB\xBF", 3) == 0) l += 3;
        size_t lg = strlen(l);
        if (lg > 0 && l[lg - 1] == '\n') l[--lg] = 0;
        if (lg > 0 && l[lg - 1] == '\r') l[--lg] = 0;
        char trouve = lc.sep ? lc.sep : separateur(l);
        char s = trouve ? trouve : ',';
        if (!decoupe(l, s, c)) {
            lc.premiere = false;
            ligne_ignoree(fichier, num, "guillemets mal places");
            continue;
        }
        if (c.n == 0) continue;  // blank, or separators only
        if (lc.premiere) {
            lc.premiere = false;
            if (entete(c, s)) continue;  // the separator comes from the next line
        }
        lc.sep = trouve;  // a line of one field does not show it
        if (c.n < 3) {
            ligne_ignoree(fichier, num, "un nom et deux coordonnees au moins attendus");
            continue;
        }
        if (!nom_valide(c.t[0])) {
            char pourquoi[100];
            snprintf(pourquoi, sizeof pourquoi,
                     "nom de point invalide (1 a %d lettres, chiffres, '.', '\\', '/' ou '-')",
                     MAXTEXTE);
            ligne_ignoree(fichier, num, pourquoi);
            continue;
        }
        double x, y, z = INCONNU;
        bool avec_z = c.n >= 4 && c.t[3][0];
        if (!nombre(c.t[1], s, x) || !nombre(c.t[2], s, y) || (avec_z && !nombre(c.t[3], s, z))) {
            ligne_ignoree(fichier, num, "coordonnee non numerique");
            continue;
        }
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) {
            ligne_ignoree(fichier, num, "coordonnee non finie");
            continue;
        }
        size_t n = strnlen(c.t[0], MAXTEXTE);  // nom_valide has held it to MAXTEXTE
        memcpy(pt->nom, c.t[0], n);
        pt->nom[n] = 0;
        pt->x = x;
        pt->y = y;
        pt->z = z;
        pt->ligne = num;
        return 1;
    }
}

void csv_ferme(lecteur_csv& l) { ferme_points(l.f, l.fichier); }

void lirecsv(const char* fichier) {
    lecteur_csv l;
    if (!csv_ouvre(l, fichier)) return;
    point_csv pt;
    while (csv_suivant(l, &pt)) {
        if (table_pleine(fichier, pt.ligne, pt.nom)) break;
        if (pt.z != INCONNU)
            printf("# Point %s: X=%lf Y=%lf Z=%lf\n", pt.nom, pt.x, pt.y, pt.z);
        else
            printf("# Point %s: X=%lf Y=%lf\n", pt.nom, pt.x, pt.y);
        point& p = tab.tp[numpoint(pt.nom)];
        p.x = pt.x;
        p.y = pt.y;
        p.z = pt.z;
    }
    csv_ferme(l);
}

void ecrirecsv(const char* fichier) {
    ecriture e;
    if (!ecriture_ouvre(e, fichier)) return;
    FILE* f = e.f;
    fprintf(f, "NOM,X,Y,Z\n");
    for (int i = 0; i < tab.np; i++) {
        const point& p = tab.tp[i];
        if (!connu(coordpoint(i))) continue;
        if (strpbrk(p.nom, ",;\t\"")) {  // a separator that the reader may take
            putc('"', f);
            for (const char* q = p.nom; *q; q++) {
                if (*q == '"') putc('"', f);
                putc(*q, f);
            }
            putc('"', f);
        } else {
            fputs(p.nom, f);
        }
        fprintf(f, ",%lf,%lf,", p.x, p.y);
        if (p.z != INCONNU) fprintf(f, "%lf", p.z);
        putc('\n', f);
    }
    ecriture_ferme(e, fichier);
}

void cmd_lirecsv(const commande& c) { lirecsv(c.args[0]); }
void cmd_ecrirecsv(const commande& c) { ecrirecsv(c.args[0]); }
