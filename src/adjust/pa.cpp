#include "adjust/pa.h"

#include <cmath>
#include <cstdio>

#include "adjust/ecart.h"
#include "adjust/interruption.h"
#include "adjust/etat.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "matr/matrice.h"
#include "survey/geometrie.h"

constexpr double H_PA = 0.001;     // differentiation step, metres
constexpr int MAXPASSES_PA = 100;  // Gauss-Newton settles in a few passes or not at all
constexpr int MAXOBS_PA = 89;      // 89 * 89 = 7921 <= MAXELEM
constexpr int MAXPTS_PA = 44;      // (2 * 44)^2 = 7744 <= MAXELEM

double obs_calc(const coord* t, const donnee& o) {
    if (o.type == 'D') {
        coord a = position(o.p1, t);
        if (!connu(a)) return INCONNU;
        coord b = position(o.p2, t);
        if (!connu(b)) return INCONNU;
        return dist(a, b);
    }
    if (o.type == 'A') {
        coord s = position(o.p1, t);
        if (!connu(s)) return INCONNU;
        coord a = position(o.p2, t);
        if (!connu(a)) return INCONNU;
        coord b = position(o.p3, t);
        if (!connu(b)) return INCONNU;
        return angle3g(s, a, b);
    }
    return INCONNU;
}

// The matrices of one pass, 64 KB each, process-wide, not on the stack, and
// the estimates the pass started from.
static struct {
    matrice J, r, W, Jt, JtW, N, Ninv, v, dx;
    coord copie[MAXPOINTS];
} sys;

int pa_possible(int count) {
    long m = nd_en_usage(), k = 2L * count;
    if (m * m <= MAXELEM && k * m <= MAXELEM && k * k <= MAXELEM) return 1;
    printf(
        "# PA: %d observations et %d points a calculer depassent la capacite des matrices "
        "(au plus %d observations, %d points, 2 x points x observations <= %d)\n",
        (int)m, count, MAXOBS_PA, MAXPTS_PA, MAXELEM);
    return 0;
}

void resolpa() {
    // Refused before anything is filled: the estimates stay as they were.
    if (!pa_possible(res.npt)) return;
    depart_au_centre();
    // One row per observation in use, in table order: one set aside has none.
    const int nl = nd_en_usage();
    for (int passe = 1;; passe++) {
        if (interrompu()) return;
        sys.J.nlig = nl;
        sys.J.ncol = 2 * res.npt;
        sys.r.nlig = nl;
        sys.r.ncol = 1;
        sys.W.nlig = sys.W.ncol = nl;
        for (int e = 0; e < nl * 2 * res.npt; e++) sys.J.elem[e] = 0;
        for (int e = 0; e < nl; e++) sys.r.elem[e] = 0;
        for (int e = 0; e < nl * nl; e++) sys.W.elem[e] = 0;
        for (int j = 0, i = 0; j < tab.nd; j++) {
            const donnee& o = tab.td[j];
            if (!en_usage(o)) continue;
            double s;
            if (o.sigma != 0)
                s = o.sigma;
            else if (o.type == 'D')
                s = o.valeur * reg.sigmad1 + reg.sigmad;
            else if (o.type == 'A')
                s = reg.sigmaangle;
            else
                s = 1.0;
            sys.W.elem[i * nl + i] = 1 / (s * s);
            double c0 = obs_calc(res.estim, o);
            sys.r.elem[i] = o.valeur - c0;
            for (int k = 0; k < res.npt; k++) {
                for (int q = 0; q < res.npt; q++) sys.copie[q] = res.estim[q];
                sys.copie[k].x += H_PA;
                double c1 = obs_calc(sys.copie, o);
                sys.copie[k].x -= H_PA;
                sys.copie[k].y += H_PA;
                double c2 = obs_calc(sys.copie, o);
                sys.J.elem[i * sys.J.ncol + 2 * k] = (c1 - c0) / H_PA;
                sys.J.elem[i * sys.J.ncol + 2 * k + 1] = (c2 - c0) / H_PA;
            }
            i++;
        }
        transpose(sys.J, sys.Jt);
        prodmatr(sys.Jt, sys.W, sys.JtW);
        prodmatr(sys.JtW, sys.J, sys.N);
        inverse(sys.N, sys.Ninv);
        prodmatr(sys.JtW, sys.r, sys.v);
        prodmatr(sys.Ninv, sys.v, sys.dx);
        double lg = norme(sys.dx);
        if (!std::isfinite(lg)) {
            // Applying it would leave garbage in the table: keep the last estimates.
            printf("# PA: correction non finie a la passe %d, calcul arrete\n", passe);
            return;
        }
        for (int k = 0; k < res.npt; k++) {
            res.estim[k].x += sys.dx.elem[2 * k];
            res.estim[k].y += sys.dx.elem[2 * k + 1];
            plotpoint(res.estim[k]);
        }
        // With no point there is nothing to correct, whatever ESTOP says.
        if (reg.eqstop > lg || res.npt == 0) return;
        if (passe >= MAXPASSES_PA) {
            printf(
                "# PA: arret apres %d passes, la correction (%lf) n'est pas descendue sous ESTOP "
                "(%lf)\n",
                passe, lg, reg.eqstop);
            return;
        }
    }
}
