// The observation file: one sight per line, station, reference, sighted
// point, horizontal angle (grads), slope distance (m), zenith reading
// (grads), -999 where there is none.
#include "files/obsfile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "commands/settings.h"
#include "files/canevas.h"
#include "plateforme/fichier.h"
#include "survey/saisie.h"
#include "survey/tables.h"

// Number of the names, among the k given, that the points table lacks (a
// name repeated counts once).
static int nouveaux(int k, const char* const* noms) {
    int nb = 0;
    for (int i = 0; i < k; i++) {
        if (cherchepoint(noms[i]) >= 0) continue;
        bool deja = false;
        for (int j = 0; j < i; j++)
            if (strcmp(noms[j], noms[i]) == 0) deja = true;
        if (!deja) nb++;
    }
    return nb;
}

static void ajoute(char type, int p1, int p2, int p3, double valeur, double sigma) {
    donnee& o = tab.td[tab.nd];
    o.type = type;
    o.p1 = p1;
    o.p2 = p2;
    o.p3 = p3;
    o.valeur = valeur;
    o.facteur = reg.coef;
    o.sigma = sigma;
    o.ecartee = false;
    tab.nd++;
}

void lireobs(const char* fichier) {
    FILE* f = fopen(fichier, "r");
    if (!f) {
        signale_erreur(fichier, errno);
        return;
    }
    static char ligne[MAXLIGNEFICHIER + 1];
    for (int num = 1;; num++) {
        etat_ligne e = ligne_fichier(f, ligne);
        if (e == LIGNE_FIN) break;
        if (e == LIGNE_TROP_LONGUE) {
            ligne_trop_longue(fichier, num);
            continue;
        }
        char s[MAXLIGNEFICHIER + 1], r[MAXLIGNEFICHIER + 1], v[MAXLIGNEFICHIER + 1];
        double a, d, az;
        if (e == LIGNE_BINAIRE ||
            sscanf(ligne, "%299s%299s%299s%lf%lf%lf", s, r, v, &a, &d, &az) != 6) {
            ligne_ignoree(fichier, num, "trois noms et trois nombres attendus");
            continue;
        }
        if (!std::isfinite(a) || !std::isfinite(d) || !std::isfinite(az)) {
            ligne_ignoree(fichier, num, "nombre non fini");
            continue;
        }
        if (strlen(s) > (size_t)MAXNOM || strlen(r) > (size_t)MAXNOM ||
            strlen(v) > (size_t)MAXNOM) {
            printf("# %s, ligne %d: nom de point trop long (limite %d caracteres), ligne ignoree\n",
                   fichier, num, MAXNOM);
            continue;
        }
        a = convl(a);
        d = convl(d);
        az = convl(az);
        // The reduction of a huge distance can overflow.
        double valeur = d != INCONNU ? distance_lambert(d, az == INCONNU ? 100 : az, reg.h, reg.CL) : 0;
        if (!std::isfinite(valeur) || !std::isfinite(valeur * reg.sigmad1 + reg.sigmad)) {
            ligne_ignoree(fichier, num, "nombre non fini");
            continue;
        }
        // Everything the line appends must fit, or none of it is appended.
        int nobs = (d != INCONNU) + (a != INCONNU);
        const char* noms[3] = {s, v, r};  // only the angle names R
        int nnoms = a != INCONNU ? 3 : d != INCONNU ? 2 : 0;
        if (tab.nd + nobs > MAXDONNEES) {
            printf(
                "# %s, ligne %d: table des observations pleine (limite %d observations), "
                "lecture arretee\n",
                fichier, num, MAXDONNEES);
            break;
        }
        if (tab.np + nouveaux(nnoms, noms) > MAXPOINTS) {
            printf("# %s, ligne %d: table des points pleine (limite %d points), lecture arretee\n",
                   fichier, num, MAXPOINTS);
            break;
        }
        printf("# S:%s R:%s V:%s A:%lf D:%lf AZ:%lf\n", s, r, v, a, d, az);
        if (d != INCONNU) {
            int p1 = numpoint(s);
            int p2 = numpoint(v);
            ajoute('D', p1, p2, 0, valeur, valeur * reg.sigmad1 + reg.sigmad);
        }
        if (a != INCONNU) {
            int p1 = numpoint(s);
            int p2 = numpoint(r);
            int p3 = numpoint(v);
            ajoute('A', p1, p2, p3, a, reg.sigmaangle);
        }
    }
    if (ferror(f)) perror(fichier);
    fclose(f);
}

void ecrireobs(const char* fichier) {
    ecriture e;
    if (!ecriture_ouvre(e, fichier)) return;
    FILE* f = e.f;
    for (int i = 0; i < tab.nd; i++) {
        const donnee& o = tab.td[i];
        if (!en_usage(o)) continue;
        if (o.type == 'D')
            fprintf(f, " %s %s %s %lf %lf %lf %lf %lf \n", tab.tp[o.p1].nom, tab.tp[o.p2].nom, tab.tp[o.p2].nom,
                    -999.0, o.valeur, 100.0, -999.0, -999.0);
        else if (o.type == 'A')
            fprintf(f, " %s %s %s %lf %lf %lf %lf %lf \n", tab.tp[o.p1].nom, tab.tp[o.p2].nom, tab.tp[o.p3].nom,
                    o.valeur, -999.0, -999.0, -999.0, -999.0);
    }
    ecriture_ferme(e, fichier);
}

void cmd_lireobs(const commande& c) { lireobs(c.args[0]); }
void cmd_ecrireobs(const commande& c) { ecrireobs(c.args[0]); }
