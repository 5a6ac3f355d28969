// Each point as a comment line, the angle to turn from R (clockwise, grads),
// the horizontal distance and the bearing: a stake-out list is read by the
// surveyor, never back as observations.
#include "survey/implanter.h"

#include <cstdio>

#include "commands/sortie.h"
#include "survey/geometrie.h"
#include "survey/tables.h"

void cmd_implanter(const commande& c) {
    static int p[CAPARGS];
    for (int k = 0; k < c.nargs; k++) {
        p[k] = cherchepoint(c.args[k]);
        if (p[k] < 0 || !connu(coordpoint(p[k]))) {
            printf("# IMPLANTER: le point %s n'a pas de coordonnees: commande refusee\n",
                   c.args[k]);
            return;
        }
    }
    coord s = coordpoint(p[0]), r = coordpoint(p[1]);
    for (int k = 1; k < c.nargs; k++)
        if (confondus(s, coordpoint(p[k]))) {
            printf("# IMPLANTER: le point %s est a la place de la station %s: commande refusee\n",
                   c.args[k], c.args[0]);
            return;
        }
    for (int k = 2; k < c.nargs; k++) {
        coord q = coordpoint(p[k]);
        affiche("# %s: angle=%lf distance=%lf gisement=%lf\n", c.args[k], angle3g(s, r, q),
                dist(s, q), angle0_400(angleg(s, q)));
    }
}
