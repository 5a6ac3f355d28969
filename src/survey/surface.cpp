// The area by the shoelace formula on coordinates taken from the first
// vertex (so that large coordinates lose no digits), its standard deviation
// by first-order propagation: dA/dx_i = (y_i+1 - y_i-1) / 2, dA/dy_i =
// (x_i-1 - x_i+1) / 2, through the joint covariance of the computed points.
#include "survey/surface.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "commands/sortie.h"
#include "moindres/precision.h"
#include "survey/geometrie.h"
#include "survey/tables.h"

namespace {

struct etat_surface {
    int p[CAPARGS];                   // the vertices, point indices
    double x[CAPARGS], y[CAPARGS];    // from the first vertex, metres
    double gx[CAPARGS], gy[CAPARGS];  // the area's derivatives
};
etat_surface sf;

// The sign of the turn p -> q -> r: 1 left, -1 right, 0 aligned.
int sens(int p, int q, int r) {
    double t =
        (sf.x[q] - sf.x[p]) * (sf.y[r] - sf.y[p]) - (sf.y[q] - sf.y[p]) * (sf.x[r] - sf.x[p]);
    return (t > 0) - (t < 0);
}

// Vertex r, aligned with p and q, lies on the segment between them.
bool sur(int p, int q, int r) {
    return fmin(sf.x[p], sf.x[q]) <= sf.x[r] && sf.x[r] <= fmax(sf.x[p], sf.x[q]) &&
           fmin(sf.y[p], sf.y[q]) <= sf.y[r] && sf.y[r] <= fmax(sf.y[p], sf.y[q]);
}

// The segments p-q and r-s meet, across or at a point of one of them.
bool coupe(int p, int q, int r, int s) {
    int a = sens(p, q, r), b = sens(p, q, s), c = sens(r, s, p), d = sens(r, s, q);
    if (a * b < 0 && c * d < 0) return true;
    return (a == 0 && sur(p, q, r)) || (b == 0 && sur(p, q, s)) || (c == 0 && sur(r, s, p)) ||
           (d == 0 && sur(r, s, q));
}

// The first pair of sides that meet other than at their common vertex, or
// that fold back on each other: 1 and the sides i, j; 0 for a simple polygon.
int croise(int n, int* i0, int* j0) {
    for (int i = 0; i < n; i++) {
        int i1 = (i + 1) % n, i2 = (i + 2) % n;
        // Two following sides that fold back: aligned, the turn a half turn.
        double dx1 = sf.x[i1] - sf.x[i], dy1 = sf.y[i1] - sf.y[i];
        double dx2 = sf.x[i2] - sf.x[i1], dy2 = sf.y[i2] - sf.y[i1];
        if (sens(i, i1, i2) == 0 && dx1 * dx2 + dy1 * dy2 < 0) {
            *i0 = i, *j0 = i1;
            return 1;
        }
        for (int j = i + 2; j < n; j++) {
            if (i == 0 && j == n - 1) continue;  // sides that share vertex 0
            if (coupe(i, i1, j, (j + 1) % n)) {
                *i0 = i, *j0 = j;
                return 1;
            }
        }
    }
    return 0;
}

const char* nom(int k) { return tab.tp[sf.p[k]].nom; }

}  // namespace

void cmd_surface(const commande& c) {
    int n = c.nargs;
    for (int k = 0; k < n; k++) {
        int i = cherchepoint(c.args[k]);
        if (i < 0 || !connu(coordpoint(i))) {
            printf("# SURFACE: le point %s n'a pas de coordonnees: commande refusee\n", c.args[k]);
            return;
        }
        for (int j = 0; j < k; j++)
            if (sf.p[j] == i) {
                printf("# SURFACE: le point %s est nomme deux fois: commande refusee\n", c.args[k]);
                return;
            }
        sf.p[k] = i;
    }
    coord o = coordpoint(sf.p[0]);
    for (int k = 0; k < n; k++) {
        sf.x[k] = tab.tp[sf.p[k]].x - o.x;
        sf.y[k] = tab.tp[sf.p[k]].y - o.y;
    }
    int i, j;
    if (croise(n, &i, &j)) {
        printf(
            "# SURFACE: polygone croise, les cotes %s-%s et %s-%s se coupent: commande refusee\n",
            nom(i), nom((i + 1) % n), nom(j), nom((j + 1) % n));
        return;
    }
    double a2 = 0, per = 0;
    for (int k = 0; k < n; k++) {
        int s = (k + 1) % n, p = (k + n - 1) % n;
        a2 += sf.x[k] * (sf.y[s] - sf.y[p]);
        per += dist(coordpoint(sf.p[k]), coordpoint(sf.p[s]));
    }
    double signe = a2 < 0 ? -1 : 1, aire = fabs(a2) / 2;
    if (aire == 0) {
        printf("# SURFACE: polygone d'aire nulle: commande refusee\n");
        return;
    }
    affiche("# Surface: %lf m2 = %lf ha\n", aire, aire / 10000);
    affiche("# Perimetre: %lf m\n", per);
    bool calcules = false, bouges = false;
    for (int k = 0; k < n; k++) {
        int e = covariance_calculee(sf.p[k]);
        calcules |= e != 0;
        bouges |= e < 0;
    }
    if (!calcules) return;
    if (bouges) {
        affiche("# Ecart-type de la surface inconnu: des points ont bouge depuis PRECISION\n");
        return;
    }
    for (int k = 0; k < n; k++) {
        int s = (k + 1) % n, p = (k + n - 1) % n;
        sf.gx[k] = signe * (sf.y[s] - sf.y[p]) / 2;
        sf.gy[k] = signe * (sf.x[p] - sf.x[s]) / 2;
    }
    double var = 0;
    for (int k = 0; k < n; k++) {
        if (!covariance_calculee(sf.p[k])) continue;
        for (int l = 0; l < n; l++) {
            if (!covariance_calculee(sf.p[l])) continue;
            double g[2] = {sf.gx[k], sf.gy[k]}, h[2] = {sf.gx[l], sf.gy[l]};
            for (int ci = 0; ci < 2; ci++)
                for (int cj = 0; cj < 2; cj++)
                    var += g[ci] * covariance(sf.p[k], ci, sf.p[l], cj) * h[cj];
        }
    }
    affiche("# Ecart-type de la surface: %lf m2\n", sqrt(var));
}
