// Algorithm 29: the moves each observation proposes, and their weighted mean.
#include "adjust/algo29.h"

#include <gtest/gtest.h>

#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "survey/tables.h"
#include "commands/remise.h"

namespace {

int point_a(const char* nom, double x, double y) {
    int i = numpoint(nom);
    tab.tp[i].x = x;
    tab.tp[i].y = y;
    return i;
}

void obs(char type, int p1, int p2, int p3, double valeur, double sigma = 0) {
    tab.td[tab.nd++] = donnee{type, p1, p2, p3, valeur, 1.0, sigma, false};
}

// One point P being computed at (x, y), everything else fixed.
int calcule(double x, double y) {
    int p = numpoint("P");
    for (int i = 0; i < tab.np; i++) tab.tp[i].ninc = -1;
    tab.tp[p].ninc = 0;
    res.npt = 1;
    res.estim[0] = coord{x, y, 0};
    return p;
}

class Algo29 : public ::testing::Test {
   protected:
    void SetUp() override {
        remise_a_zero();
    }
};

}  // namespace

TEST_F(Algo29, DistanceMovesAlongTheLineToTheMeasuredLength) {
    int k = point_a("K", 0, 0);
    int p = calcule(150, 0);
    obs('D', p, k, 0, 100);  // P is the first end
    obs('D', k, p, 0, 100);  // P is the second end
    struct {
        double x, mx;
    } cas[] = {{150, -50}, {80, 20}};  // 50 m towards K (q = 1/3), 20 m away (q = -0.25)
    for (auto& c : cas) {
        res.estim[0] = coord{c.x, 0, 0};
        for (int j = 0; j < 2; j++) {
            coord d = depl(0, j);
            EXPECT_NEAR(d.x, c.mx, 1e-12) << c.x << " obs " << j;
            EXPECT_EQ(d.y, 0);
        }
    }
}

TEST_F(Algo29, NearEndsProposeNothing) {
    int k = point_a("K", 0, 0);
    int p = calcule(0.00005, 0);
    obs('D', p, k, 0, 100);
    obs('D', k, p, 0, 100);
    EXPECT_EQ(depl(0, 0).x, 0);  // within 0.0001 of the other end
    EXPECT_EQ(depl(0, 1).x, 0);
    res.estim[0].x = 0.0005;  // beyond 0.0001 but within 0.001
    EXPECT_NE(depl(0, 0).x, 0);
    EXPECT_EQ(depl(0, 1).x, 0);
}

TEST_F(Algo29, NoMoveFromBearingsUnrelatedOrUnplacedPoints) {
    int k = point_a("K", 0, 0);
    int l = point_a("L", 300, 0);
    int u = numpoint("U");  // still unknown, not computed
    int p = calcule(150, 0);
    obs('G', p, k, 0, 123);
    obs('D', k, l, 0, 250);
    obs('D', p, u, 0, 10);
    obs('A', p, k, u, 50);
    for (int j = 0; j < tab.nd; j++) {
        coord d = depl(0, j);
        EXPECT_EQ(d.x, 0) << j;
        EXPECT_EQ(d.y, 0) << j;
    }
}

// Vertex S, from A (north) to P at (100, 10), observed 100: a tenth of the
// Newton step on each coordinate, by forward differences of 0.001 m.
TEST_F(Algo29, AngleProposesADampedNewtonStep) {
    int s = point_a("S", 0, 0);
    int a = point_a("A", 0, 100);
    int p = calcule(100, 10);
    obs('A', s, a, p, 100);
    coord d = depl(0, 0);
    EXPECT_DOUBLE_EQ(d.x, 10.066630865443859);
    EXPECT_DOUBLE_EQ(d.y, -1.0066541162456357);
}

// A bearing without its own sigma weighs 1 / sigmaangle^2 in the mean and so
// shortens every move: eight passes instead of two, ending short of 100.
TEST_F(Algo29, BearingWithoutSigmaWeighsLikeAnAngle) {
    int k = point_a("K", 0, 0);
    point_a("L", 300, 0);
    int p = calcule(150, 0);
    obs('D', p, k, 0, 100);
    obs('G', p, k, 0, 0);
    res.C = coord{150, 0, 0};
    res.estim[0] = coord{INCONNU, INCONNU, INCONNU};
    resol29();
    EXPECT_DOUBLE_EQ(res.estim[0].x, 100.0040170118835);
    EXPECT_EQ(res.estim[0].y, 0);
}
