// SIMULT's enumerators and the steps of its search that a transcript cannot
// see: the first step, the order of trials, ties, and z carried by trial.
#include "adjust/simult.h"

#include <gtest/gtest.h>

#include <vector>

#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "commands/remise.h"

namespace {

TEST(Suivant, OdometerDxOfPointZeroFastest) {
    coord d[2] = {};
    std::vector<std::vector<int>> vus;
    do vus.push_back({(int)d[0].x, (int)d[0].y, (int)d[1].x, (int)d[1].y});
    while (suivant(d, 2, 2));
    ASSERT_EQ(vus.size(), 16u);
    EXPECT_EQ(vus[0], (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(vus[1], (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(vus[2], (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(vus[4], (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(vus[15], (std::vector<int>{1, 1, 1, 1}));
    for (auto& c : d) EXPECT_TRUE(c.x == 0 && c.y == 0);  // back to 0 at the end
    coord vide[1] = {};
    EXPECT_EQ(suivant(vide, 0, 2), 0);
}

TEST(Suivant1, OnePointAtATimeOthersAtOffsetZero) {
    coord d[2] = {{0, 0, 0}, {0.5, 0.5, 0}};
    int b = 0;
    std::vector<std::vector<double>> vus;
    do vus.push_back({d[0].x, d[0].y, d[1].x, d[1].y});
    while (suivant1(&b, d, 2, 2));
    std::vector<std::vector<double>> attendu = {
        {0, 0, .5, .5}, {1, 0, .5, .5}, {0, 1, .5, .5}, {1, 1, .5, .5},
        {.5, .5, 0, 0}, {.5, .5, 1, 0}, {.5, .5, 0, 1}, {.5, .5, 1, 1},
    };
    EXPECT_EQ(vus, attendu);
    EXPECT_EQ(b, 1);
}

struct Simult : ::testing::Test {
    void SetUp() override {
        remise_a_zero();
        for (auto* t : {rech.trial, rech.best, rech.digits})
            for (int i = 0; i < MAXPOINTS; i++) t[i] = coord{0, 0, 0};
        // Known A (-100, 0) and B (100, 0): centre (0, 0), mean distance 100,
        // so the first step is 200 and the first trials lie at +-100.
        pose("A", -100, 0);
        pose("B", 100, 0);
        // P is consistent with (100, 100) alone (the bearing from B rules out
        // (100, -100)); Q takes part in nothing.
        p = numpoint("P");
        q = numpoint("Q");
        tab.td[tab.nd++] = donnee{'D', 0, p, 0, 223.60679774997897, 1, 0, false};
        tab.td[tab.nd++] = donnee{'D', 1, p, 0, 100, 1, 0, false};
        tab.td[tab.nd++] = donnee{'G', 1, p, 0, 0, 1, 0, false};
        // One iteration at step 200, then the halved step 100 is below ESTOP.
        reg.eqstop = 150;
    }
    static void pose(const char* nom, double x, double y) {
        int i = numpoint(nom);
        tab.tp[i].x = x;
        tab.tp[i].y = y;
    }
    int p, q;
};

TEST_F(Simult, FirstTrialsHalfAStepAway) {
    resoudre(0);
    EXPECT_EQ(res.dmoy, 100);
    EXPECT_EQ(tab.tp[p].x, 100);
    EXPECT_EQ(tab.tp[p].y, 100);
    // successive: the idle point's trials tie with the best misfit (0) in the
    // second iteration and a tie is not taken, so it stays at the centre
    EXPECT_EQ(tab.tp[q].x, 0);
    EXPECT_EQ(tab.tp[q].y, 0);
}

TEST_F(Simult, SimultaneousIdlePointTakesTheFirstCombination) {
    reg.flag_varsimul = 1;
    resoudre(0);
    EXPECT_EQ(tab.tp[p].x, 100);
    EXPECT_EQ(tab.tp[p].y, 100);
    EXPECT_EQ(tab.tp[q].x, -100);  // digits (0, 0) in the improving iteration
    EXPECT_EQ(tab.tp[q].y, -100);
}

TEST_F(Simult, DeplinitSetsTheStep) {
    // P consistent with (50, 50): reached by the first trials at +-50 only
    // when DEPLINIT replaces the step of twice the mean distance.
    tab.nd = 0;
    tab.td[tab.nd++] = donnee{'D', 0, p, 0, 158.11388300841898, 1, 0, false};
    tab.td[tab.nd++] = donnee{'D', 1, p, 0, 70.71067811865476, 1, 0, false};
    tab.td[tab.nd++] = donnee{'G', 1, p, 0, -50.00000085290806, 1, 0, false};
    reg.deplinit = 100;
    reg.eqstop = 75;
    resoudre(0);
    EXPECT_EQ(tab.tp[p].x, 50);
    EXPECT_EQ(tab.tp[p].y, 50);
}

TEST_F(Simult, ZTravelsWithAnAcceptedTrial) {
    // An accepted trial is copied whole, so Q's z comes along with P's move.
    rech.trial[0].z = 7;
    rech.trial[1].z = 9;
    resoudre(0);
    EXPECT_EQ(tab.tp[p].z, 7);
    EXPECT_EQ(tab.tp[q].z, 9);
}

TEST_F(Simult, NoUnknownPointEndsAndChangesNothing) {
    tab.tp[p].x = tab.tp[p].y = tab.tp[q].x = tab.tp[q].y = 1;
    reg.eqstop = 0.0001;
    resoudre(0);
    EXPECT_EQ(res.npt, 0);
    EXPECT_EQ(tab.tp[p].x, 1);
    EXPECT_EQ(tab.tp[q].y, 1);
}

TEST_F(Simult, NoAcceptedTrialLeavesTheCentre) {
    // Only a bearing from A to P, already met at the centre: every trial is
    // worse, so P stays put until the step is spent.
    tab.nd = 0;
    tab.td[tab.nd++] = donnee{'G', 0, p, 0, 100, 1, 0, false};
    reg.eqstop = 0.0001;
    tab.tp[q].x = tab.tp[q].y = 0;
    rech.trial[0].z = 7;
    resoudre(0);
    EXPECT_EQ(tab.tp[p].x, 0);
    EXPECT_EQ(tab.tp[p].y, 0);
    EXPECT_EQ(tab.tp[p].z, 0);  // no trial accepted: the centre's z
}

}  // namespace
