// ALIGN(A,B,Dm,P1,a1,o1,...): the base A-B, measured Dm on the ground, is
// compared with its computed length, then each point P is placed at the
// abscissa a from A (in the measured scale, so that Dm lands on B) and at
// the offset o across the line (not rescaled).
#include "survey/align.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "edition.h"
#include "graphw/graphw.h"
#include "plateforme/nombre.h"
#include "survey/geometrie.h"
#include "survey/tables.h"

// The number in an argument text, 0 when there is none; false after a
// message when it is not finite.
static bool nombre(const char* texte, double* v) {
    *v = lit_nombre(texte, nullptr);
    if (std::isfinite(*v)) return true;
    printf("# Nombre %s invalide: ALIGN refuse\n", texte);
    return false;
}

void cmd_align(const commande& c) {
    int ntriples = (c.nargs - 3) / 3;
    if (ntriples < 0) ntriples = 0;
    double dm = 0;
    if (c.nargs >= 3 && !nombre(c.args[2], &dm)) return;
    static double ab[CAPARGS], off[CAPARGS];
    static const char* noms[CAPARGS];
    for (int k = 0; k < ntriples; k++)
        if (!nombre(c.args[4 + 3 * k], &ab[k]) || !nombre(c.args[5 + 3 * k], &off[k])) return;
    int ia = cherchepoint(c.args[0]), ib = cherchepoint(c.args[1]);
    if (ia < 0 || ib < 0) {
        printf("# Point %s inconnu: ALIGN refuse\n", ia < 0 ? c.args[0] : c.args[1]);
        return;
    }
    for (int k = 0; k < ntriples; k++) noms[k] = c.args[3 + 3 * k];
    if (!place_pour(ntriples, noms)) return;

    init_resoudre();
    if (!connu(coordpoint(ia)) || !connu(coordpoint(ib))) resoudre(0);
    if (calcul_arrete()) return;
    if (!connu(coordpoint(ia)) || !connu(coordpoint(ib))) {
        printf("# Point %s inconnu: ALIGN refuse\n", tab.tp[connu(coordpoint(ia)) ? ib : ia].nom);
        return;
    }
    coord a = coordpoint(ia), b = coordpoint(ib);
    plotpointname(a, tab.tp[ia].nom);
    plotpointname(b, tab.tp[ib].nom);

    double dc = dist(a, b);
    if (dc == 0) {
        printf("# Points %s et %s confondus: ALIGN refuse\n", c.args[0], c.args[1]);
        return;
    }
    if (dm == 0) dm = dc;
    printf("# Align. %s-%s: dist. mesuree=%lf, calculee=%lf, ecart=%lf\n", c.args[0], c.args[1], dm,
           dc, dm - dc);

    coord u = {(b.x - a.x) / dm, (b.y - a.y) / dm, 0};
    // Offsets count to the right of A->B; the earlier edition counts them to the left.
    coord v = {dm * u.y / dc, -u.x * dm / dc, 0};
    if (ancienne) v = {-v.x, -v.y, 0};

    // Every position first: numbers so large (or a measured length so small)
    // that one overflows refuse the whole line.
    static coord pos[CAPARGS];
    for (int k = 0; k < ntriples; k++) {
        pos[k].x = a.x + ab[k] * u.x + off[k] * v.x;
        pos[k].y = a.y + ab[k] * u.y + off[k] * v.y;
        if (!std::isfinite(pos[k].x) || !std::isfinite(pos[k].y)) {
            printf("# Position de %s non finie: ALIGN refuse\n", c.args[3 + 3 * k]);
            return;
        }
    }
    for (int k = 0; k < ntriples; k++) {
        const char* nom = c.args[3 + 3 * k];
        int ip = numpoint(nom);
        point& p = tab.tp[ip];
        p.x = pos[k].x;
        p.y = pos[k].y;
        plotpointname(coordpoint(ip), p.nom);
        journal("X(%s)=%lf\nY(%s)=%lf\n", nom, p.x, nom, p.y);
    }
}
