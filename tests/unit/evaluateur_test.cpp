// The searches' two evaluators: through any sequence of trials, adopted
// trials and moves, each prices a trial as ecart prices the array built by
// hand, to the bit; SIMULT's grid gives the first strict best of the
// enumeration, on one thread or on every core.
#include "adjust/evaluateur.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "../../bench/reseau.h"
#include "adjust/fils.h"
#include "adjust/resoudre.h"
#include "commands/remise.h"
#include "commands/settings.h"
#include "graphw/graphw.h"

namespace {

// A generated network whose P points are to compute, spread around the centre.
void charge(int inconnus, uint64_t graine) {
    remise_a_zero();
    options_reseau o;
    o.inconnus = inconnus;
    o.observations = 60;
    o.graine = graine;
    o.confondus = true;
    o.isoles = 1;
    testing::internal::CaptureStdout();
    execute(reseau(o));
    testing::internal::GetCapturedStdout();
    for (int i = 0; i < tab.np; i++)
        if (tab.tp[i].nom[0] == 'P') tab.tp[i].x = tab.tp[i].y = INCONNU;
    res.npt = numerote_inconnus();
    init_resoudre();
    for (int k = 0; k < res.npt; k++)
        res.estim[k] = coord{res.C.x + 37.5 * (k % 5) - 70, res.C.y + 21.25 * (k % 7) - 60, 0};
}

uint64_t bits(double e) { return std::bit_cast<uint64_t>(e); }

// ecart of estim with entry k at c.
double a_la_main(int k, coord c) {
    static coord t[MAXPOINTS];
    for (int q = 0; q < res.npt; q++) t[q] = res.estim[q];
    t[k] = c;
    return ecart(t);
}

struct Evaluateurs : testing::TestWithParam<const evaluateur*> {};

TEST_P(Evaluateurs, EveryTrialPricedAsEcart) {
    const evaluateur& ev = *GetParam();
    charge(8, 5);
    ASSERT_EQ(res.npt, 9);
    alea a{77};
    auto hasard = [&](double m) { return (double)(a.suivant() % 2001) / 1000.0 * m - m; };
    ev.depart();
    for (int pas = 0; pas < 400; pas++) {
        int k = (int)(a.suivant() % (uint64_t)res.npt);
        switch (a.suivant() % 4) {
            case 0: {  // a set of trials, one of them adopted now and then
                const int tailles[] = {1, 2, 4, 8};
                int m = tailles[a.suivant() % 4], r0 = m == 1 ? (int)(a.suivant() % 2) : 0;
                coord pos[8];
                double e[8];
                for (int j = 0; j < m; j++)
                    pos[j] = coord{res.estim[k].x + hasard(5), res.estim[k].y + hasard(5), 0};
                if (m > 1) pos[m - 1] = res.estim[k];  // a trial that moves nothing
                ev.essais(k, pos, m, e, r0);
                for (int j = 0; j < m; j++)
                    ASSERT_EQ(bits(e[j]), bits(a_la_main(k, pos[j]))) << pas << " " << j;
                if (a.suivant() % 2) {
                    int j = (int)(a.suivant() % (uint64_t)m);
                    res.estim[k] = pos[j];
                    ev.adopte(k, r0 + j, e[j]);
                }
                break;
            }
            case 1:  // one point moved by the search itself
                res.estim[k].x += hasard(3);
                ev.deplace(k);
                break;
            case 2:  // several, or none
                for (int q = 0; q < res.npt; q++)
                    if (a.suivant() % 3 == 0) res.estim[q].y += hasard(2);
                ev.suit();
                break;
            default:
                ASSERT_EQ(bits(ev.estim()), bits(ecart(res.estim))) << pas;
        }
    }
    ev.fin();
}

// The first trial number whose misfit is below e0 and every earlier one's,
// the arrays built from the digits' offsets.
long long premier_meilleur(double step, double e0) {
    static coord t[MAXPOINTS];
    long long total = reg.flag_varsimul ? 1LL << 2 * res.npt : 4LL * res.npt, gagne = -1;
    for (long long c = 0; c < total; c++) {
        for (int p = 0; p < res.npt; p++) {
            int dx = 0, dy = 0;  // digits 0 and 1 are offsets -1/2 and +1/2
            double ox = 0, oy = 0;
            if (reg.flag_varsimul) {
                dx = (int)(c >> 2 * p & 1), dy = (int)(c >> (2 * p + 1) & 1);
                ox = (dx - 0.5) * step, oy = (dy - 0.5) * step;
            } else if (c / 4 == p) {
                dx = (int)(c & 1), dy = (int)(c >> 1 & 1);
                ox = (dx - 0.5) * step, oy = (dy - 0.5) * step;
            } else {
                ox = oy = 0.0 * step;
            }
            t[p] = coord{ox + res.estim[p].x, oy + res.estim[p].y, 0};
        }
        double e = ecart(t);
        if (e0 > e) e0 = e, gagne = c;
    }
    return gagne;
}

TEST_P(Evaluateurs, GridTakesTheFirstStrictBest) {
    const evaluateur& ev = *GetParam();
    for (int varsim : {0, 1}) {
        charge(varsim ? 4 : 12, 9);
        reg.flag_varsimul = varsim;
        ev.depart();
        double e = ecart(res.estim);
        int trouves = 0;
        for (int fils : {1, 0}) {
            fils_limite(fils);
            for (double step : {0.5, 4.0, 60.0, 1e-300}) {
                SCOPED_TRACE(testing::Message() << varsim << " " << fils << " " << step);
                for (double e0 : {e, 1e300, 0.0}) {
                    long long attendu = premier_meilleur(step, e0);
                    EXPECT_EQ(ev.grille(step, e0), attendu);
                    if (e0 == 0.0) {
                        EXPECT_EQ(attendu, -1);  // a misfit is never below 0
                    }
                    trouves += e0 == e && attendu >= 0;
                }
            }
        }
        EXPECT_GT(trouves, 0);  // some step finds a better position
        fils_limite(0);
        ev.fin();
    }
}

INSTANTIATE_TEST_SUITE_P(DeuxFacons, Evaluateurs,
                         testing::Values(&evaluateur_plein, &evaluateur_incr),
                         [](const testing::TestParamInfo<const evaluateur*>& i) {
                             return i.param == &evaluateur_plein ? "Plain" : "Incremental";
                         });

}  // namespace
