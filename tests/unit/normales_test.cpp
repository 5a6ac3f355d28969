// The normal equations' unit: the chi-square quantiles against tables and a
// closed form, a block's correction and inverse against a hand solution, and
// the rank test, which names the unknowns that nothing fixes.
#include "moindres/normales.h"

#include <gtest/gtest.h>

#include <cmath>

#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "moindres/chi2.h"
#include "commands/remise.h"

namespace {

TEST(Chi2, QuantilesOfTablesAndOfTheClosedFormForTwoDegrees) {
    struct cas {
        double ddl, p, q, tol;
    };
    const cas tous[] = {
        {1, 0.999, 10.827566, 1e-6},  // the printed tables, six decimals
        {10, 0.025, 3.246973, 1e-6},        {10, 0.975, 20.483177, 1e-6},
        {2, 0.975, -2 * log(0.025), 1e-12},  // 1 - exp(-x / 2) = p
        {2, 0.5, 2 * log(2.0), 1e-12},
    };
    for (const cas& c : tous) {
        SCOPED_TRACE(c.ddl);
        SCOPED_TRACE(c.p);
        EXPECT_NEAR(quantile_chi2(c.ddl, c.p), c.q, c.tol * c.q);
    }
}

// Rows of a model by hand: weight p, misclosure l, derivatives a on columns col.
struct Bloc : ::testing::Test {
    modele_lin m{};
    int colonne[MAXINCONNUES] = {};
    void ligne(int i, double p, double l, std::initializer_list<std::pair<int, double>> d) {
        ligne_lin& r = m.ligne[i];
        r = ligne_lin{};
        r.exclue = DEDANS;
        r.p = p;
        r.l = l;
        for (auto [c, a] : d) r.col[r.nc] = c, r.a[r.nc++] = a;
        if (i >= m.nobs) m.nobs = i + 1;
    }
    void SetUp() override {
        colonne[4] = 0;  // the block's point has ninc 2
        colonne[5] = 1;
    }
};

// N = [[10144, 192], [192, 2756]], b = A'Pl = (-188, -84), det 27 920 000;
// row 1 belongs to another block and must not count.
TEST_F(Bloc, CorrectionAndInverseOfARegularBlock) {
    ligne(0, 10000, 0.02, {{4, -1}});
    ligne(1, 1e6, 5, {{0, 1}});
    ligne(2, 2500, -0.04, {{5, 1}});
    ligne(3, 400, 0.05, {{4, 0.6}, {5, 0.8}});
    const int obs[] = {0, 2, 3};
    double dx[2], q[4];
    bool libre[2] = {false, false};
    ASSERT_EQ(inverse_bloc(m, obs, 3, colonne, 2, dx, q, libre), 1);
    const double det = 27920000;
    EXPECT_NEAR(q[0], 2756 / det, 1e-12 * q[0]);
    EXPECT_NEAR(q[1], -192 / det, 1e-12 * -q[1]);
    EXPECT_NEAR(q[2], -192 / det, 1e-12 * -q[2]);
    EXPECT_NEAR(q[3], 10144 / det, 1e-12 * q[3]);
    EXPECT_NEAR(dx[0], -502000 / det, 1e-12);
    EXPECT_NEAR(dx[1], -816000 / det, 1e-12);
    EXPECT_FALSE(libre[0] || libre[1]);
}

// A coordinate that no row reads, and two rows along one direction: the
// free columns are flagged, the one a row fixes alone is not.
TEST_F(Bloc, SingularBlocksFlagTheFreeColumns) {
    ligne(0, 10000, 0.02, {{4, -1}});
    const int un[] = {0};
    double dx[2], q[4];
    bool libre[2] = {false, false};
    EXPECT_EQ(inverse_bloc(m, un, 1, colonne, 2, dx, q, libre), 0);
    EXPECT_FALSE(libre[0]);
    EXPECT_TRUE(libre[1]);

    ligne(1, 400, 0.05, {{4, 0.6}, {5, 0.8}});
    ligne(2, 100, -0.01, {{4, 0.6}, {5, 0.8}});
    const int deux[] = {1, 2};
    libre[0] = libre[1] = false;
    EXPECT_EQ(inverse_bloc(m, deux, 2, colonne, 2, dx, q, libre), 0);
    EXPECT_TRUE(libre[0] && libre[1]);  // both move in the null space
}

// P from distances to A and B: determined off their line, not on it, where
// nothing moves it across.
TEST(Reguliere, TwoDistancesFixAPointOffTheirLineOnly) {
    remise_a_zero();
    int a = numpoint("A"), b = numpoint("B"), p = numpoint("P");
    tab.tp[a].x = 0, tab.tp[a].y = 0;
    tab.tp[b].x = 100, tab.tp[b].y = 0;
    tab.tp[a].ninc = tab.tp[b].ninc = -1;
    tab.tp[p].ninc = 0;
    tab.td[tab.nd++] = donnee{'D', a, p, 0, 58.3, 1, 0.01, false};
    tab.td[tab.nd++] = donnee{'D', b, p, 0, 58.3, 1, 0.01, false};
    bool faible[1] = {true};
    coord hors[1] = {{50, 30, 0}}, sur[1] = {{50, 0, 0}};
    for (bool complet : {false, true}) {
        SCOPED_TRACE(complet);
        EXPECT_EQ(reguliere(hors, 1, faible, complet), 1);
        faible[0] = false;
        EXPECT_EQ(reguliere(sur, 1, faible, complet), 0);
        EXPECT_TRUE(faible[0]);
    }
}

}  // namespace
