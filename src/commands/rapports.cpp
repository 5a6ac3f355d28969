// The reports DONNEES, RESIDUS, PONDER and POINTS. Their lines are lines of
// the command language, so that a listing can be read back as input.
#include "commands/rapports.h"

#include <cmath>
#include <cstdio>

#include "adjust/ecart.h"
#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "edition.h"
#include "survey/geometrie.h"

double residu[MAXDONNEES];
double residug = 0;

void reset_rapports() {
    for (double& r : residu) r = 0;
    residug = 0;
}

// DONNEES: distances and angles with their stored sigma; bearings are not listed.
void donnees() {
    for (int i = 0; i < nd; i++) {
        const donnee& o = td[i];
        if (o.type == 'D')
            affiche("D(%s,%s)=%lf~%lf\n", tp[o.p1].nom, tp[o.p2].nom, o.valeur, o.sigma);
        else if (o.type == 'A')
            affiche("ANGLE(%s,%s,%s)=%lf~%lf\n", tp[o.p2].nom, tp[o.p1].nom, tp[o.p3].nom,
                    o.valeur, o.sigma);
    }
}

// POINTS: every coordinate that is known, point by point in table order.
void points() {
    for (int i = 0; i < np; i++) {
        const point& p = tp[i];
        if (p.x != INCONNU) affiche("X(%s)=%lf\n", p.nom, p.x);
        if (p.y != INCONNU) affiche("Y(%s)=%lf\n", p.nom, p.y);
        if (p.z != INCONNU) affiche("Z(%s)=%lf\n", p.nom, p.z);
    }
}
