#include "survey/denivelees.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "commands/sortie.h"
#include "plateforme/nombre.h"
#include "survey/geometrie.h"
#include "survey/trigo.h"

int place_dh() {
    if (tab.ndh < MAXDH) return 1;
    printf("# Table des denivelees pleine (limite %d denivelees): commande refusee\n", MAXDH);
    return 0;
}

void ajoute_dh(int p1, int p2, double valeur, double sigma) {
    denivelee& d = tab.tdh[tab.ndh++];
    memset(&d, 0, sizeof d);  // its padding too: the undo compares records byte for byte
    d.p1 = p1;
    d.p2 = p2;
    d.valeur = valeur;
    d.sigma = sigma;
}

double denivelee_trigo(double S, double LZ, double hi, double hv, double sS, double sz,
                       double* sigma) {
    double z = PI * (LZ / 200);
    double c = cosinus(z), s = sinus(z);
    double k1 = 1 - reg.refraction;
    double dh = S * c + hi - hv + k1 * (S * s) * (S * s) / (2 * RAYON_TERRE);
    // Its derivatives by the slope distance and by the zenith angle (radians).
    double dS = c + k1 * S * s * s / RAYON_TERRE;
    double dz = -S * s + k1 * S * S * s * c / RAYON_TERRE;
    double szr = PI * (sz / 200);
    *sigma = sqrt(dS * dS * sS * sS + dz * dz * szr * szr);
    return dh;
}

// The whole text as a finite number into v; 0 when it is something else.
static int nombre_entier(const char* t, double* v) {
    char* fin;
    *v = lit_nombre(t, &fin);
    return fin != t && *fin == 0 && std::isfinite(*v);
}

static void requete_dh(const commande& c) {
    int a = cherchepoint(c.args[0]), b = cherchepoint(c.args[1]);
    for (int k = 0; k < 2; k++) {
        int i = k == 0 ? a : b;
        if (i < 0 || tab.tp[i].z == INCONNU) {
            printf("# DH: le point %s n'a pas de hauteur\n", c.args[k]);
            return;
        }
    }
    affiche("DH(%s,%s)=%lf\n", c.args[0], c.args[1], tab.tp[b].z - tab.tp[a].z);
}

void cmd_dh(const commande& c) {
    if (c.val[0] == '?') {
        requete_dh(c);
        return;
    }
    double v, s;
    if (!nombre_entier(c.val, &v)) {
        printf("# DH: valeur non numerique: commande refusee\n");
        return;
    }
    if (!nombre_entier(c.ecty, &s) || s < 0) {
        printf("# DH: ecart-type negatif ou non numerique: commande refusee\n");
        return;
    }
    if (strcmp(c.args[0], c.args[1]) == 0) {
        printf("# DH: les deux extremites sont le point %s: commande refusee\n", c.args[0]);
        return;
    }
    const char* noms[2] = {c.args[0], c.args[1]};
    if (!place_dh() || !place_pour(2, noms)) return;
    int a = numpoint(noms[0]), b = numpoint(noms[1]);
    ajoute_dh(a, b, v, s);
}
