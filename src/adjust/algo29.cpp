#include "adjust/algo29.h"

#include <cmath>

#include "adjust/ecart.h"
#include "adjust/interruption.h"
#include "adjust/etat.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "survey/geometrie.h"

constexpr double SEUIL29 = 0.0001;  // m^2: a pass moving the points less ends the run
constexpr double PRES1 = 0.0001;    // m: ends this close propose nothing for the first point
constexpr double PRES2 = 0.001;     // m: the same for the second point
constexpr double H29 = 0.001;       // m: offset of the numerical derivatives of an angle
constexpr double PLAT = 1e-6;       // grads: an angle this insensitive proposes nothing
constexpr double AMORTI = 10;       // divisor of an angle's Newton step

// Move of the end m of a distance, along the line to the other end o, that
// puts it at the observed distance; nothing when the ends are closer than pres.
static coord vers(coord m, coord o, double valeur, double pres) {
    double d = dist(m, o);
    if (d < pres) return coord{0, 0, 0};
    double q = 1 - valeur / d;
    return coord{(o.x - m.x) * q, (o.y - m.y) * q, 0};
}

coord depl(int i, int j) {
    const donnee& o = tab.td[j];
    coord zero{0, 0, 0};
    if (o.type == 'D') {
        coord a = position(o.p1, res.estim), b = position(o.p2, res.estim);
        // An end without a position proposes nothing: a move towards the
        // marker value would be meaningless.
        if (!connu(a) || !connu(b)) return zero;
        if (tab.tp[o.p1].ninc == i) return vers(a, b, o.valeur, PRES1);
        if (tab.tp[o.p2].ninc == i) return vers(b, a, o.valeur, PRES2);
        return zero;
    }
    if (o.type == 'A') {
        int pts[3] = {o.p1, o.p2, o.p3};
        int k = -1;
        for (int m = 0; m < 3 && k < 0; m++)
            if (tab.tp[pts[m]].ninc == i) k = m;
        if (k < 0) return zero;
        coord c[3];
        for (int m = 0; m < 3; m++) {
            c[m] = position(pts[m], res.estim);
            if (!connu(c[m])) return zero;
        }
        double a0 = angle3g(c[0], c[1], c[2]);
        coord cx[3] = {c[0], c[1], c[2]}, cy[3] = {c[0], c[1], c[2]};
        cx[k].x += H29;
        cy[k].y += H29;
        double dax = angle3g(cx[0], cx[1], cx[2]) - a0;
        double day = angle3g(cy[0], cy[1], cy[2]) - a0;
        if (fabs(dax) < PLAT || fabs(day) < PLAT) return zero;
        return coord{(H29 / dax) * (o.valeur - a0) / AMORTI, (H29 / day) * (o.valeur - a0) / AMORTI,
                     0};
    }
    return zero;
}

void resol29() {
    depart_au_centre();
    for (int passe = 1; passe < MAXITER; passe++) {
        double moves = 0;
        for (int i = 0; i < res.npt; i++) {
            if (interrompu()) return;
            double sx = 0, sy = 0, T = 0;
            for (int j = 0; j < tab.nd; j++) {
                const donnee& o = tab.td[j];
                if (!en_usage(o)) continue;
                double s = o.sigma;
                // A bearing never proposes a move; without a sigma of its own
                // it weighs like an angle.
                if (s == 0) s = o.type == 'D' ? reg.sigmad : reg.sigmaangle;
                double w = o.facteur / (s * s);
                T = T + w;
                coord d = depl(i, j);
                sx = sx + d.x * w;
                sy = sy + d.y * w;
            }
            if (T == 0) continue;  // no weight at all: the point stays
            double mx = sx / T, my = sy / T;
            res.estim[i].x += mx;
            res.estim[i].y += my;
            moves = moves + mx * mx + my * my;
        }
        if (moves < SEUIL29) return;
    }
}
