// Orientation of a station: each sighted point gives an estimate of the
// bearing of the reference direction (its coordinate bearing minus the angle
// read to it from the reference), the reference's own bearing one more; the
// commands print their mean, weighted by the tolerance of each sight (V0,
// V0C) or plain (V0NP), and V0C corrects the stored angles.
#include "survey/station.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "commands/settings.h"
#include "survey/geometrie.h"
#include "survey/saisie.h"
#include "survey/tables.h"

// One estimate per sighting (at most CAPARGS - 2) or per stored angle (at
// most MAXDONNEES), and the reference's.
constexpr int MAXEST = (MAXDONNEES > CAPARGS ? MAXDONNEES : CAPARGS) + 1;

// The estimates of the orientation under way.
static struct {
    double est[MAXEST];  // grads
    int pt[MAXEST];      // the point sighted
    double te[MAXEST];   // tolerance of the sight, grads
    double w[MAXEST];    // weight 1 / te^2
} ori;

// The estimate that a stored angle gives to V0(s,r): an angle at s from r to
// a known point x, or from x to r counted negated.
static bool lecture_table(const donnee& o, int s, int r, int* x, double* lecture) {
    if (o.type != 'A' || o.p1 != s || !en_usage(o)) return false;
    if (o.p2 == r && connu(coordpoint(o.p3))) {
        *x = o.p3;
        *lecture = o.valeur;
        return true;
    }
    if (o.p3 == r && connu(coordpoint(o.p2))) {
        *x = o.p2;
        *lecture = -o.valeur;
        return true;
    }
    return false;
}

// Index of a known point named nom, or -1 after saying that it is not known.
static int point_connu(const char* nom, const char* cmd) {
    int i = cherchepoint(nom);
    if (i < 0 || !connu(coordpoint(i))) {
        printf("# Point %s inconnu: %s refuse\n", nom, cmd);
        return -1;
    }
    return i;
}

// A sight from s to p of length 0 has no tolerance and no bearing.
static bool visee_nulle(int s, int p, const char* cmd) {
    if (dist(coordpoint(s), coordpoint(p)) != 0) return false;
    printf("# Visee de longueur nulle de %s sur %s: %s refuse\n", tab.tp[s].nom, tab.tp[p].nom, cmd);
    return true;
}

int v0_possible(const char* station, const char* reference, const char* cmd) {
    int s = point_connu(station, cmd);
    if (s < 0) return 0;
    int r = point_connu(reference, cmd);
    if (r < 0 || visee_nulle(s, r, cmd)) return 0;
    for (int k = 0; k < tab.nd; k++) {
        int x;
        double l;
        if (lecture_table(tab.td[k], s, r, &x, &l) && visee_nulle(s, x, cmd)) return 0;
    }
    return 1;
}

// Every argument known, no sight of length 0; indices into idx.
static bool verifie(const commande& c, int* idx) {
    if (c.nargs == 2) {
        if (!v0_possible(c.args[0], c.args[1], c.nom)) return false;
        idx[0] = cherchepoint(c.args[0]);
        idx[1] = cherchepoint(c.args[1]);
        return true;
    }
    for (int j = 0; j < c.nargs; j++) {
        idx[j] = point_connu(c.args[j], c.nom);
        if (idx[j] < 0 || (j > 0 && visee_nulle(idx[0], idx[j], c.nom))) return false;
    }
    return true;
}

static void entete(const commande& c, double v0, double e, bool console) {
    if (console) {
        printf("V0(%s", c.args[0]);
        for (int j = 1; j < c.nargs; j++) printf(",%s", c.args[j]);
        printf(")=%lf\n# E=%lf\n", v0, e);
    } else {
        journal("V0(%s", c.args[0]);
        for (int j = 1; j < c.nargs; j++) journal(",%s", c.args[j]);
        journal(")=%lf\nE=%lf\n", v0, e);
    }
}

double orientation(const commande& c, sorte_v0 sorte) {
    static int idx[CAPARGS];
    if (!verifie(c, idx)) return INCONNU;
    int s = idx[0], r = idx[1];
    coord cs = coordpoint(s);

    int ne = 0;
    ori.est[ne] = angleg(cs, coordpoint(r));
    ori.pt[ne++] = r;
    if (c.nargs == 2) {
        for (int k = 0; k < tab.nd; k++) {
            int x;
            double l;
            if (!lecture_table(tab.td[k], s, r, &x, &l)) continue;
            ori.est[ne] = pm200(angleg(cs, coordpoint(x)) - l);
            ori.pt[ne++] = x;
        }
    } else {
        for (int j = 2; j < c.nargs; j++) {
            double l, sig;  // the reading's sigma plays no part in V0
            if (!angle_donne(s, r, idx[j], &l, &sig)) {
                l = 0;
                printf("# Lecture manquante pour le point %s\n", c.args[j]);
                journal("# Lectures manquantes pour ce V0\n");
            }
            ori.est[ne] = pm200(angleg(cs, coordpoint(idx[j])) - l);
            ori.pt[ne++] = idx[j];
        }
    }
    // All estimates into the branch of the reference's, so that the mean is
    // that of directions; estimates already there are left as computed.
    for (int i = 1; i < ne; i++) {
        if (ori.est[i] - ori.est[0] > 200)
            ori.est[i] -= 400;
        else if (ori.est[i] - ori.est[0] < -200)
            ori.est[i] += 400;
    }

    double v0, sw = 0;
    if (sorte == SIMPLE) {
        double se = 0;
        for (int i = 0; i < ne; i++) se += ori.est[i];
        v0 = se / ne;
    } else {
        double swe = 0;
        for (int i = 0; i < ne; i++) {
            ori.te[i] = tolerance(dist(cs, coordpoint(ori.pt[i])));
            ori.w[i] = 1 / (ori.te[i] * ori.te[i]);
            swe += ori.w[i] * ori.est[i];
            sw += ori.w[i];
        }
        v0 = swe / sw;
        // EPS, TX and PAIRES such that a tolerance is 0 or infinite weigh
        // nothing sound: the mean is then 0/0 or infinity over infinity.
        if (!std::isfinite(v0)) {
            printf("# Tolerances nulles ou infinies (EPS, TX, PAIRES): %s refuse\n", c.nom);
            return INCONNU;
        }
    }
    double e = 0;
    for (int i = 0; i < ne; i++) e = fmax(e, fabs(pm200(ori.est[i] - v0)));

    entete(c, v0, e, true);
    if (sorte == SIMPLE) {
        for (int i = 0; i < ne; i++) printf("# V0i(%s)=%lf\n", tab.tp[ori.pt[i]].nom, ori.est[i]);
        if (sortie.out) {
            entete(c, v0, e, false);
            for (int i = 0; i < ne; i++) journal("# V0i(%s)=%lf\n", tab.tp[ori.pt[i]].nom, ori.est[i]);
        }
        return v0;
    }
    for (int console = 1; console >= 0; console--) {
        if (!console) {
            if (!sortie.out) break;
            entete(c, v0, e, false);
        }
        for (int i = 0; i < ne; i++) {
            double ecart = ori.est[i] - v0;
            if (ecart > 200)
                ecart -= 400;
            else if (ecart < -200)
                ecart += 400;
            ecart = fabs(ecart);
            // Tolerance of a deviation from a mean the estimate takes part in;
            // with one estimate alone it is 0 (kept from rounding below it).
            double t2 = ori.te[i] * ori.te[i] - 1 / sw;
            double t = sqrt(t2 > 0 ? t2 : 0);
            const char* drapeau = ecart > t ? "TOLERANCE DEPASSEE" : " ";
            if (console)
                printf("# V0i(%6s)=%lf e=%lf Te=%lf %s\n", tab.tp[ori.pt[i]].nom, ori.est[i], ecart, t,
                       drapeau);
            else
                journal("# V0i(%s)=%lf e=%lf Te=%lf %s\n", tab.tp[ori.pt[i]].nom, ori.est[i], ecart, t,
                        drapeau);
        }
    }
    if (sorte == CORRIGE) {
        double delta = v0 - ori.est[0];
        for (int k = 0; k < tab.nd; k++) {
            donnee& o = tab.td[k];
            if (o.type != 'A' || o.p1 != s || !en_usage(o)) continue;
            if (o.p2 == r)
                o.valeur += delta;
            else if (o.p3 == r)
                o.valeur -= delta;
        }
    }
    return v0;
}

void cmd_v0(const commande& c) { orientation(c, PONDERE); }
void cmd_v0c(const commande& c) { orientation(c, CORRIGE); }
void cmd_v0np(const commande& c) { orientation(c, SIMPLE); }
