// How PA, DG and EXP end: PA's passes on an exact problem, DG's pass bound, EXP's
// iteration bound.
#include <gtest/gtest.h>

#include <string>

#include "adjust/dg.h"
#include "adjust/ecart.h"
#include "adjust/exp.h"
#include "adjust/pa.h"
#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "graphw/trace.h"
#include "survey/tables.h"
#include "commands/remise.h"

namespace {

// Known A (0, 0), B (100, 0), C (50, 80) and P to compute, with its exact
// distances to them; P (40, 30) starts at the centre.
void trois_distances() {
    remise_a_zero();
    const char* noms[] = {"A", "B", "C"};
    double xy[][2] = {{0, 0}, {100, 0}, {50, 80}};
    for (int i = 0; i < 3; i++) {
        int k = numpoint(noms[i]);
        tab.tp[k].x = xy[i][0];
        tab.tp[k].y = xy[i][1];
    }
    int p = numpoint("P");
    double d[] = {50, 67.08203932499369, 50.99019513592785};
    for (int i = 0; i < 3; i++) tab.td[tab.nd++] = donnee{'D', i, p, 0, d[i], 1.0, 0, false};
    init_resoudre();
    for (int i = 0; i < tab.np; i++) tab.tp[i].ninc = -1;
    tab.tp[p].ninc = 0;
    res.npt = 1;
    res.estim[0] = coord{INCONNU, INCONNU, INCONNU};
}

int pixels() {
    int k = 0;
    for (int i = 0; i < tra.ntrace; i++)
        if (tra.trace[i].quoi == 'P') k++;
    return k;
}

}  // namespace

// Each pass draws the corrected estimate once: four passes.
TEST(AlgoPA, FourPassesOnThreeExactDistances) {
    trois_distances();
    trace_efface();
    tra.active = true;
    resolpa();
    tra.active = false;
    EXPECT_EQ(pixels(), 4);
    EXPECT_NEAR(res.estim[0].x, 40, 1e-9);
    EXPECT_NEAR(res.estim[0].y, 30, 1e-9);
}

TEST(AlgoPA, CapacityIsCheckedBeforeAnything) {
    trois_distances();
    while (tab.nd < 90) tab.td[tab.nd++] = tab.td[0];
    testing::internal::CaptureStdout();
    resolpa();
    std::string s = testing::internal::GetCapturedStdout();
    EXPECT_EQ(s.rfind("# PA: 90 observations et 1 points", 0), 0u) << s;
    EXPECT_EQ(res.estim[0].x, INCONNU);  // not even moved to the centre
    tab.nd = 89;
    EXPECT_EQ(pa_possible(1), 1);
    tab.nd = 0;
    EXPECT_EQ(pa_possible(44), 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(pa_possible(45), 0);  // (2 x 45)^2 = 8100
    EXPECT_NE(testing::internal::GetCapturedStdout(), "");
}

// With ESTOP and ECARTSTOP at 0 no point can count as converged: DG stops
// after 19999 passes with the final line and says why.
TEST(AlgoDG, BoundedWhenNothingCanConverge) {
    trois_distances();
    reg.eqstop = 0;
    reg.ecartstop = 0;
    reg.vitessedg = 0.000001;
    testing::internal::CaptureStdout();
    resoldg();
    std::string s = testing::internal::GetCapturedStdout();
    int progres = 0;
    for (size_t i = s.find("\recart="); i != std::string::npos; i = s.find("\recart=", i + 1))
        progres++;
    EXPECT_EQ(progres, 19999);
    std::string fin = "\recart=0.248549 # e = 0.248549\n# DG: arret apres 19999 passes";
    EXPECT_NE(s.find(fin), std::string::npos) << s.substr(s.size() - 200);
    EXPECT_EQ(s.back(), '\n');
    EXPECT_NEAR(res.estim[0].x, 39.999213842011685, 1e-9);
}

// With ESTOP at 0 EXP's steps never all fall below it: it stops after 29999
// iterations of 9 evaluations for its one point, after the diagnostic line's
// evaluation and the first one.
TEST(AlgoEXP, BoundedWhenTheStepsNeverFallBelowESTOP) {
    trois_distances();
    reg.eqstop = 0;
    long avant = evs.essais;
    testing::internal::CaptureStdout();
    resolexp();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(evs.essais - avant, 2 + 9L * 29999);
    EXPECT_NEAR(res.estim[0].x, 40, 1e-6);
    EXPECT_NEAR(res.estim[0].y, 30, 1e-6);
}
