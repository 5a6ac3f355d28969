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
// The traverse under way, station by station.
static struct {
    int pst[CAPARGS];     // point index of each argument, -1 when not in the table
    double ang[CAPARGS];  // angle at station i, grads
    double dst[CAPARGS];  // length of the leg from station i to i + 1, metres
    double G[CAPARGS];    // bearing leaving station i; G[0] arrives at A
    coord P[CAPARGS];     // carried position of station i
} ch;

// The first stored distance joining p and q, in either order.
static bool distance_jambe(int p, int q, double* d) {
    for (int k = 0; k < tab.nd; k++) {
        const donnee& o = tab.td[k];
        if (o.type == 'D' && en_usage(o) && ((o.p1 == p && o.p2 == q) || (o.p1 == q && o.p2 == p))) {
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
        if (ch.pst[b] < 0 || !connu(coordpoint(ch.pst[b]))) {
            printf("# Point %s inconnu: CHEMIN refuse\n", c.args[b]);
            return false;
        }
    }
    if (!v0_possible(c.args[1], c.args[0], c.nom) ||
        !v0_possible(c.args[N - 2], c.args[N - 1], c.nom))
        return false;
    double sig;  // the angle's sigma plays no part in the traverse
    for (int i = 1; i <= N - 2; i++) {
        if (ch.pst[i] < 0 || !angle_donne(ch.pst[i], ch.pst[i - 1], ch.pst[i + 1], &ch.ang[i], &sig)) {
            printf("# Angle ANGLE(%s,%s,%s) manquant: CHEMIN refuse\n", c.args[i - 1], c.args[i],
                   c.args[i + 1]);
            return false;
        }
    }
    for (int i = 1; i <= N - 3; i++) {
        if (!distance_jambe(ch.pst[i], ch.pst[i + 1], &ch.dst[i])) {
            printf("# Distance D(%s,%s) manquante: CHEMIN refuse\n", c.args[i], c.args[i + 1]);
            return false;
        }
    }
    return true;
}

void cmd_chemin(const commande& c) {
    int N = c.nargs;
    for (int i = 0; i < N; i++) ch.pst[i] = cherchepoint(c.args[i]);
    if (!verifie(c)) return;

    double va = v0(c.args[1], c.args[0]);
    double vb = v0(c.args[N - 2], c.args[N - 1]);
    if (va == INCONNU || vb == INCONNU) return;  // refused above already; kept as a guard

    ch.G[0] = va + 200;
    for (int i = 1; i <= N - 2; i++) ch.G[i] = angle0_400(ch.ang[i] + ch.G[i - 1] + 200);
    double fe = pm200(vb - ch.G[N - 2]);
    affiche("# ecart angle fermeture = %lf\n", fe);
    for (int i = 1; i <= N - 2; i++) ch.G[i] = ch.G[i] + i * fe / (N - 2);

    ch.P[1] = coordpoint(ch.pst[1]);
    for (int i = 1; i <= N - 3; i++) {
        ch.P[i + 1] = ch.P[i];
        ch.P[i + 1].x = ch.P[i].x + sinus(PI * (ch.G[i] / 200)) * ch.dst[i];
        ch.P[i + 1].y = ch.P[i].y + cosinus(PI * (ch.G[i] / 200)) * ch.dst[i];
    }
    coord b = coordpoint(ch.pst[N - 2]);
    double ex = b.x - ch.P[N - 2].x;
    double ey = b.y - ch.P[N - 2].y;
    affiche("# ecart X = %lf\n# ecart Y = %lf\n", ex, ey);

    for (int i = 2; i <= N - 3; i++) {
        double s = (double)(i - 1) / (N - 3);
        point& p = tab.tp[ch.pst[i]];
        p.x = ch.P[i].x + s * ex;
        p.y = ch.P[i].y + s * ey;
        affiche("X(%s)=%lf\nY(%s)=%lf\n", c.args[i], p.x, c.args[i], p.y);
    }
}
