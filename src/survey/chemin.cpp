// A traverse from the known station A, oriented on O, through the stations
// C, D, ... to the known station B, oriented on F: bearings carried from the
// stored angles, positions from the stored distances, both closures at B
// distributed along the way.
#include "survey/chemin.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "commands/settings.h"
#include "survey/geometrie.h"
#include "survey/saisie.h"
#include "survey/station.h"
#include "survey/tables.h"
#include "survey/trigo.h"

// Station i is argument i, 1 (A) to nargs - 2 (B).
static int pst[CAPARGS];     // point index of each argument, -1 when not in the table
static double ang[CAPARGS];  // angle at station i, grads
static double dst[CAPARGS];  // length of the leg from station i to i + 1, metres
static double G[CAPARGS];    // bearing leaving station i; G[0] arrives at A
static coord P[CAPARGS];     // carried position of station i

// The first stored distance joining p and q, in either order.
static bool distance_jambe(int p, int q, double* d) {
    for (int k = 0; k < tab.nd; k++) {
        const donnee& o = tab.td[k];
        if (o.type == 'D' && ((o.p1 == p && o.p2 == q) || (o.p1 == q && o.p2 == p))) {
            *d = o.valeur;
            return true;
        }
    }
    return false;
}

// V0(station,reference), handed to the orientation branch as if it had been typed.
static double v0(const char* station, const char* reference) {
    static commande v;
    memset(&v, 0, sizeof v);
    strcpy(v.nom, "V0");
    v.nargs = 2;
    snprintf(v.args[0], sizeof v.args[0], "%s", station);
    snprintf(v.args[1], sizeof v.args[1], "%s", reference);
    strcpy(v.ecty, "0");
    return orientation(v, PONDERE);
}

// Everything the traverse reads is there: O, A, B, F known and both
// orientations possible, an angle at every station, a distance on every leg.
static bool verifie(const commande& c) {
    int N = c.nargs;
    const int bouts[4] = {0, 1, N - 2, N - 1};
    for (int b : bouts) {
        if (pst[b] < 0 || !connu(coordpoint(pst[b]))) {
            printf("# Point %s inconnu: CHEMIN refuse\n", c.args[b]);
            return false;
        }
    }
    if (!v0_possible(c.args[1], c.args[0], c.nom) ||
        !v0_possible(c.args[N - 2], c.args[N - 1], c.nom))
        return false;
    double sig;  // the angle's sigma plays no part in the traverse
    for (int i = 1; i <= N - 2; i++) {
        if (pst[i] < 0 || !angle_donne(pst[i], pst[i - 1], pst[i + 1], &ang[i], &sig)) {
            printf("# Angle ANGLE(%s,%s,%s) manquant: CHEMIN refuse\n", c.args[i - 1], c.args[i],
                   c.args[i + 1]);
            return false;
        }
    }
    for (int i = 1; i <= N - 3; i++) {
        if (!distance_jambe(pst[i], pst[i + 1], &dst[i])) {
            printf("# Distance D(%s,%s) manquante: CHEMIN refuse\n", c.args[i], c.args[i + 1]);
            return false;
        }
    }
    return true;
}

void cmd_chemin(const commande& c) {
    int N = c.nargs;
    for (int i = 0; i < N; i++) pst[i] = cherchepoint(c.args[i]);
    if (!verifie(c)) return;

    double va = v0(c.args[1], c.args[0]);
    double vb = v0(c.args[N - 2], c.args[N - 1]);
    if (va == INCONNU || vb == INCONNU) return;  // refused above already; kept as a guard

    G[0] = va + 200;
    for (int i = 1; i <= N - 2; i++) G[i] = angle0_400(ang[i] + G[i - 1] + 200);
    double fe = pm200(vb - G[N - 2]);
    affiche("# ecart angle fermeture = %lf\n", fe);
    for (int i = 1; i <= N - 2; i++) G[i] = G[i] + i * fe / (N - 2);

    P[1] = coordpoint(pst[1]);
    for (int i = 1; i <= N - 3; i++) {
        P[i + 1] = P[i];
        P[i + 1].x = P[i].x + sinus(PI * (G[i] / 200)) * dst[i];
        P[i + 1].y = P[i].y + cosinus(PI * (G[i] / 200)) * dst[i];
    }
    coord b = coordpoint(pst[N - 2]);
    double ex = b.x - P[N - 2].x;
    double ey = b.y - P[N - 2].y;
    affiche("# ecart X = %lf\n# ecart Y = %lf\n", ex, ey);

    for (int i = 2; i <= N - 3; i++) {
        double s = (double)(i - 1) / (N - 3);
        point& p = tab.tp[pst[i]];
        p.x = P[i].x + s * ex;
        p.y = P[i].y + s * ey;
        affiche("X(%s)=%lf\nY(%s)=%lf\n", c.args[i], p.x, c.args[i], p.y);
    }
}
