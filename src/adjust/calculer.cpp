#include "adjust/calculer.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "adjust/interruption.h"
#include "adjust/pa.h"
#include "adjust/resoudre.h"
#include "adjust/simult.h"
#include "commands/settings.h"
#include "graphw/graphw.h"

// Without a known point there is no centre to start from, nothing to fix the
// others to: the computation would run on divisions by zero.
static void sans_point_connu() { printf("# Aucun point connu: calcul impossible\n"); }

static int nb_connus() {
    int k = 0;
    for (int i = 0; i < tab.np; i++)
        if (connu(coordpoint(i))) k++;
    return k;
}

// A decimal integer read as the standard conversion does, held within int.
static int entier(const char* t) {
    long v = strtol(t, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return (int)v;
}

// The point-by-point commands need a known point, and an algorithm that can
// take one point; otherwise one line says why.
static int un_point_possible() {
    if (nb_connus() == 0) {
        sans_point_connu();
        return 0;
    }
    return algo_possible(1);
}

// Solves point ip alone, every other point held where the table has it.
// 0 when no point is known any more, after saying so, or when the computation
// was interrupted: the table is then put back as the caller kept it.
static int calcule_point(int ip) {
    init_resoudre();
    if (res.n == 0) {
        sans_point_connu();
        return 0;
    }
    res.npt = 1;
    for (int i = 0; i < tab.np; i++) tab.tp[i].ninc = -1;
    tab.tp[ip].ninc = 0;
    res.estim[0] = coordpoint(ip);
    resol();
    if (interrompu()) {
        rend_points();
        calcul_interrompu();
        return 0;
    }
    printf("# Calcul termine\n");
    if (!estimations_finies(1)) {  // this point stays as it was; the next ones go on
        rend_points();
        return 1;
    }
    tab.tp[ip].x = res.estim[0].x;
    tab.tp[ip].y = res.estim[0].y;
    pose_z_calculee(tab.tp[ip], res.estim[0].z);
    printf("X(%s)=%lf\nY(%s)=%lf\n", tab.tp[ip].nom, tab.tp[ip].x, tab.tp[ip].nom, tab.tp[ip].y);
    return 1;
}

static void calcule_liste(const int* liste, int nl) {
    for (int k = 0; k < nl; k++) {
        int i = liste[k];
        printf("### point %d=%s connu: %d\n", i, tab.tp[i].nom, connu(coordpoint(i)));
        printf("# Calcul du point inconnu %s\n", tab.tp[i].nom);
        garde_points();
        if (!calcule_point(i)) return;
    }
}

void cmd_calculer(const commande& c) {
    static const char* noms[CAPARGS];
    for (int i = 0; i < c.nargs; i++) noms[i] = c.args[i];
    if (!place_pour(c.nargs, noms)) return;
    if (!algo_possible(c.nargs)) return;
    init_resoudre();
    if (res.n == 0) {
        sans_point_connu();
        return;
    }
    garde_points();
    res.npt = c.nargs;
    for (int i = 0; i < tab.np; i++) tab.tp[i].ninc = -1;
    for (int i = 0; i < c.nargs; i++) {
        int ip = numpoint(c.args[i]);
        tab.tp[ip].ninc = i;
        res.estim[i] = coordpoint(ip);
    }
    debut_calcul();
    resol();
    // If not, the points named, new ones included, are as they were.
    int utilisable = resultat_utilisable(res.npt);
    fin_calcul();
    if (!utilisable) return;
    copie_estimations();
    affiche_calcules();
}

void cmd_cspi(const commande&) {
    static int liste[MAXPOINTS];
    int nl = 0;
    for (int i = 0; i < tab.np; i++)
        if (!connu(coordpoint(i))) liste[nl++] = i;
    if (nl == 0) return;
    if (!un_point_possible()) return;
    for (int k = 0; k < nl; k++)
        printf("### point %d=%s connu: %d\n", liste[k], tab.tp[liste[k]].nom, 0);
    debut_calcul();
    calcule_liste(liste, nl);
    fin_calcul();
}

void cmd_csip1(const commande& c) {
    if (!un_point_possible()) return;
    static int liste[MAXPOINTS];
    int nl = 0;
    printf("# Calcul des points %s a %s\n", c.args[0], c.args[1]);
    int m = entier(c.args[0]), nn = entier(c.args[1]);
    printf("# calcul des points %d a %d\n", m, nn);
    for (int i = 0; i < tab.np; i++) {
        int k = entier(tab.tp[i].nom);
        printf("# point %d=%s : ", k, tab.tp[i].nom);
        if (m <= k && k <= nn) {
            printf("### point %d=%s connu: %d\n", i, tab.tp[i].nom, connu(coordpoint(i)));
            liste[nl++] = i;
        } else
            printf(" non\n");
    }
    debut_calcul();
    calcule_liste(liste, nl);
    fin_calcul();
}

void cmd_csip(const commande& c) {
    if (!un_point_possible()) return;
    int m = entier(c.args[0]), nn = entier(c.args[1]);
    // The names m..n must all fit in the table before the first is created.
    // Beyond MAXPOINTS + 1 names the answer is already known to be no.
    static char textes[MAXPOINTS + 1][16];
    static const char* noms[MAXPOINTS + 1];
    int nt = 0;
    for (long long k = m; k <= nn && nt <= MAXPOINTS; k++, nt++) {
        snprintf(textes[nt], sizeof textes[nt], "%lld", k);
        noms[nt] = textes[nt];
    }
    if (!place_pour(nt, noms)) return;
    printf("# Calcul des points %s a %s\n", c.args[0], c.args[1]);
    printf("# calcul des points %d a %d\n", m, nn);
    // An interruption leaves the table as the last point computed left it:
    // the point under way, created for this round, goes too.
    debut_calcul();
    for (int k = 0; k < nt; k++) {
        garde_points();
        int ip = numpoint(textes[k]);
        printf("# Calcul du point %s=%s\n", textes[k], tab.tp[ip].nom);
        if (!calcule_point(ip)) break;
    }
    fin_calcul();
}
