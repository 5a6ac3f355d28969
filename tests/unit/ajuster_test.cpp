// AJUSTER's iteration and its command frame: the dense and the sparse normal
// equations reach the same optimum; Ctrl-C leaves the table as it was.
#include "moindres/ajuster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "moindres/lineaire.h"
#include "moindres/normales.h"
#include "moindres/placement.h"
#include "survey/geometrie.h"
#include "commands/remise.h"

namespace {

// Four known corners; a row of unknown points between them, each tied to its
// neighbours and to two corners by distances, angles and bearings off by a
// few sigmas, so that the optimum is not the true place.
void reseau(int m) {
    remise_a_zero();
    const double k[4][2] = {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}};
    char nom[8];
    for (int i = 0; i < 4; i++) {
        snprintf(nom, sizeof nom, "K%d", i);
        int p = numpoint(nom);
        tab.tp[p].x = k[i][0], tab.tp[p].y = k[i][1], tab.tp[p].z = 0;
    }
    coord vrai[40];
    for (int i = 0; i < m; i++) {
        snprintf(nom, sizeof nom, "P%d", i);
        numpoint(nom);
        vrai[i] = coord{100.0 + 800.0 * i / (m - 1), 300.0 + 40 * ((i % 3) - 1), 0};
    }
    auto ou = [&](int p) { return p < 4 ? coordpoint(p) : vrai[p - 4]; };
    for (int i = 0; i < m; i++) {
        int p = 4 + i, a = i % 4, b = (i + 1) % 4, q = i + 1 < m ? p + 1 : a;
        double bruit = 0.5 * ((i * 7) % 5 - 2);
        tab.td[tab.nd++] = donnee{'D', a, p, 0, dist(ou(a), ou(p)) + 0.003 * bruit, 1, 0.003, false};
        tab.td[tab.nd++] = donnee{'G', p, b, 0, angleg(ou(p), ou(b)) - 0.002 * bruit, 1, 0.002, false};
        tab.td[tab.nd++] =
            donnee{'A', p, a, q, angle3g(ou(p), ou(a), ou(q)) + 0.0015 * bruit, 1, 0.0015, false};
        tab.td[tab.nd++] = donnee{'D', p, q, 0, dist(ou(p), ou(q)) - 0.003 * bruit, 1, 0.003, false};
    }
}

TEST(Ajuster, DenseAndSparseNormalEquationsReachTheSameOptimum) {
    const int m = 20;
    coord t[2][m];
    double obj[2];
    for (int creux = 0; creux <= 1; creux++) {
        reseau(m);
        for (int i = 0; i < tab.np; i++) tab.tp[i].ninc = i < 4 ? -1 : i - 4;
        placement(t[creux], m);
        normales_reg.creuses = creux;
        int it;
        EXPECT_EQ(ajustement(t[creux], m, MAXITERATIONS, &it, &obj[creux]), CONVERGE);
        EXPECT_LT(it, 10);
        // At the optimum a Gauss-Newton step no longer moves anything.
        double dx[2 * m], plus = 0;
        ASSERT_TRUE(correction(t[creux], m, dx));
        for (double d : dx) plus = std::max(plus, fabs(d));
        EXPECT_LT(plus, 1e-9);
    }
    normales_reg.creuses = -1;
    EXPECT_NEAR(obj[0], obj[1], 1e-9 * obj[0]);
    for (int k = 0; k < m; k++) {
        EXPECT_NEAR(t[0][k].x, t[1][k].x, 1e-8);
        EXPECT_NEAR(t[0][k].y, t[1][k].y, 1e-8);
    }
}

bool table_inchangee(const point* avant, int np_avant) {
    return tab.np == np_avant && memcmp(avant, tab.tp, sizeof(point) * (size_t)tab.np) == 0;
}

// Interrupted, the command leaves every point as it found it, its numbering
// included, whether the points were unknown or had positions to start from.
TEST(Ajuster, InterruptedLeavesThePointsAsTheyWere) {
    for (int reprise = 0; reprise <= 1; reprise++) {
        SCOPED_TRACE(reprise);
        reseau(6);
        if (reprise) {
            testing::internal::CaptureStdout();
            cmd_ajuster(commande{});
            testing::internal::GetCapturedStdout();
            ASSERT_TRUE(connu(coordpoint(tab.np - 1)));
        }
        static point avant[MAXPOINTS];
        int np_avant = tab.np;
        memcpy(avant, tab.tp, sizeof avant);
        arret_demande = 1;
        testing::internal::CaptureStdout();
        cmd_ajuster(commande{});
        std::string sortie = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(table_inchangee(avant, np_avant));
        EXPECT_EQ(sortie, reprise ? "# 0 points inconnus\n" : "# 6 points inconnus\n");
        EXPECT_EQ(calcul_arrete(), 1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(apres_interruption(), 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "# Calcul interrompu\n");
    }
}

}  // namespace
