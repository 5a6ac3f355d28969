// The misfit: which observations count, the default sigmas read at each call,
// the coincident-point terms and the reduction of angle residuals.
#include "adjust/ecart.h"

#include <gtest/gtest.h>

#include "adjust/resoudre.h"
#include "commands/rapports.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "commands/remise.h"

namespace {

struct Ecart : ::testing::Test {
    void SetUp() override {
        remise_a_zero();
    }
    static int pt(const char* nom, double x, double y) {
        int i = numpoint(nom);
        tab.tp[i].x = x;
        tab.tp[i].y = y;
        return i;
    }
    static void obs(char type, int p1, int p2, int p3, double v, double s, double f = 1.0) {
        tab.td[tab.nd++] = donnee{type, p1, p2, p3, v, f, s, false};
    }
};

TEST_F(Ecart, EmptyTableIsZero) {
    pt("A", 1, 2);
    EXPECT_EQ(ecart(res.estim), 0.0);
}

TEST_F(Ecart, PositionsComeFromTheTrialForPointsBeingComputed) {
    int a = pt("A", 0, 0), p = pt("P", 5, 5);
    tab.tp[p].ninc = 0;
    coord t[1] = {{100.004, 0, 0}};
    EXPECT_EQ(position(a, t).x, 0);
    EXPECT_EQ(position(p, t).x, 100.004);
    obs('D', a, p, 0, 100, 0);
    // default sigma 100 * 2e-5 + 0.002 = 0.004: a residual of one sigma
    EXPECT_DOUBLE_EQ(ecart(t), 1.0000000000024443);
    // the default is worked out at each call from the settings then in force
    reg.sigmad = 0.006;
    EXPECT_DOUBLE_EQ(ecart(t), 0.25000000000061107);
}

TEST_F(Ecart, UnknownPositionsSkipDistancesAndAnglesButNotBearings) {
    int a = pt("A", 0, 0), b = pt("B", 100, 0), u = numpoint("U");
    obs('D', a, u, 0, 10, 0);
    obs('D', u, b, 0, 10, 0);
    obs('A', a, b, u, 10, 0);
    obs('A', u, a, b, 10, 0);
    EXPECT_EQ(ecart(res.estim), 0.0);
    // a trial entry still at INCONNU is unknown too
    tab.tp[u].ninc = 0;
    res.estim[0] = coord{INCONNU, INCONNU, INCONNU};
    EXPECT_EQ(ecart(res.estim), 0.0);
    // the bearing is computed from the coordinate value -1e9
    obs('G', a, u, 0, 250, 0);
    EXPECT_NEAR(ecart(res.estim), 8.08280147336994e-08, 1e-20);
}

TEST_F(Ecart, CoincidentPointsAndFactors) {
    int s = pt("S", 0, 0), p = pt("P", 0, 0), q = pt("Q", 100, 0);
    obs('A', s, p, q, 123, 0, 2.0);  // vertex on its first target: 10000 / sigma^2
    EXPECT_DOUBLE_EQ(ecart(res.estim), 2222222222.2222223);
    tab.nd = 0;
    obs('A', s, q, p, 0, 0.5);  // on its second target, with its own sigma
    EXPECT_DOUBLE_EQ(ecart(res.estim), 40000);
    tab.nd = 0;
    obs('G', s, p, 0, 77, 0.001, 3.0);  // a bearing between coincident points: 1.0
    EXPECT_EQ(ecart(res.estim), 3.0);
}

TEST_F(Ecart, AngleResidualsAreReducedToAHalfTurn) {
    int s = pt("S", 0, 0), p = pt("P", 0, 100), q = pt("Q", 100, 0);
    obs('A', s, p, q, 99.997, 0);  // computed 100: one sigma off
    EXPECT_DOUBLE_EQ(ecart(res.estim), 0.9999999999906017);
    tab.nd = 0;
    obs('A', s, p, q, -299.99, 0.01);  // residual 399.99 counts as -0.01
    EXPECT_DOUBLE_EQ(ecart(res.estim), 0.999999999998181);
    tab.nd = 0;
    obs('A', s, p, q, -100, 100);  // residual 200 counts as -200
    EXPECT_EQ(ecart(res.estim), 4.0);
}

TEST_F(Ecart, TermFunctions) {
    coord o{0, 0, 0}, e{100, 0, 9}, n{0, 100, -3};
    EXPECT_DOUBLE_EQ(edist(o, e, 99, 0.5), 4.0);
    EXPECT_DOUBLE_EQ(egisement(o, e, 99.997, 0.003), 0.9999999999906017);
    EXPECT_EQ(egisement(e, e, 5, 0.003), 1.0);
    EXPECT_DOUBLE_EQ(eangle(o, n, e, 99.997, 0.003), 0.9999999999906017);
}

}  // namespace
