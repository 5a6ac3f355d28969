// The linearised model: analytic derivatives against central differences of
// the computed values, misclosures and weights as the misfit has them, and
// the observations that stay out.
#include "moindres/lineaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "adjust/ecart.h"
#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "survey/geometrie.h"
#include "commands/remise.h"

namespace {

struct Lineaire : ::testing::Test {
    void SetUp() override {
        remise_a_zero();
    }
    static int pt(const char* nom, double x, double y, int ninc = -1) {
        int i = numpoint(nom);
        tab.tp[i].x = x;
        tab.tp[i].y = y;
        tab.tp[i].ninc = ninc;
        if (ninc >= 0) res.estim[ninc] = coord{x, y, 0};
        return i;
    }
    static void obs(char type, int p1, int p2, int p3, double v, double s, double f = 1.0) {
        tab.td[tab.nd++] = donnee{type, p1, p2, p3, v, f, s, false};
    }
    // Misclosure of observation i with unknown coordinate c moved by h.
    static double l_deplace(int i, int c, double h) {
        coord t[4];
        for (int k = 0; k < 4; k++) t[k] = res.estim[k];
        (c % 2 ? t[c / 2].y : t[c / 2].x) += h;
        ligne_lin r;
        linearise_obs(i, t, &r);
        return r.l;
    }
};

TEST_F(Lineaire, DerivativesAreThoseOfTheComputedValues) {
    int a = pt("A", 0, 0), b = pt("B", 130, -20);
    int p = pt("P", 40.3, 71.2, 0), q = pt("Q", 95.7, 33.1, 1);
    obs('D', p, q, 0, 68, 0.003);
    obs('D', a, p, 0, 81, 0);
    obs('G', p, b, 0, 150, 0.002);
    obs('G', q, p, 0, -70, 0);
    obs('A', p, a, q, 120, 0.0015);  // vertex unknown, one target unknown
    obs('A', a, p, q, 20, 0);        // vertex fixed, both targets unknown
    obs('A', q, p, b, 300, 0);
    for (int i = 0; i < tab.nd; i++) {
        ligne_lin r;
        linearise_obs(i, res.estim, &r);
        ASSERT_EQ(r.exclue, DEDANS) << i;
        for (int c = 0; c < 4; c++) {
            double h = 1e-4;
            // l = observed - computed, so the computed value's derivative is -dl
            double num = -(l_deplace(i, c, h) - l_deplace(i, c, -h)) / (2 * h);
            double an = 0;
            int vu = 0;
            for (int j = 0; j < r.nc; j++)
                if (r.col[j] == c) {
                    an = r.a[j];
                    vu++;
                }
            EXPECT_LE(vu, 1) << "observation " << i << " holds coordinate " << c << " twice";
            EXPECT_NEAR(an, num, 1e-6 * (1 + fabs(num))) << "observation " << i << " coord " << c;
        }
    }
}

TEST_F(Lineaire, MisclosureAndWeightFollowTheMisfit) {
    int a = pt("A", 0, 0), b = pt("B", 0, 100), c = pt("C", 100, 0);
    int p = pt("P", 100.004, 0, 0);
    obs('D', a, p, 0, 100, 0, 2.0);    // default sigma 0.004, factor 2
    obs('A', a, b, c, 99.997, 0.003);  // 100 computed: l = -0.003
    obs('G', a, b, 0, 399.99, 0);      // 0 computed: l = -0.01, not 399.99
    obs('A', a, c, b, 0.01, 0);        // -100 computed: l reduced into [-200, 200)
    ligne_lin r;
    linearise_obs(0, res.estim, &r);
    EXPECT_DOUBLE_EQ(r.sigma, 0.004);
    EXPECT_DOUBLE_EQ(r.p, 2.0 / (0.004 * 0.004));
    EXPECT_NEAR(r.l, -0.004, 1e-12);
    ASSERT_EQ(r.nc, 2);  // only P's coordinates: A is fixed
    EXPECT_EQ(r.col[0], 0);
    EXPECT_DOUBLE_EQ(r.a[0], 1.0);
    EXPECT_EQ(r.a[1], 0.0);
    linearise_obs(1, res.estim, &r);
    EXPECT_NEAR(r.l, -0.003, 1e-9);
    EXPECT_EQ(r.nc, 0);  // fixed to fixed: in the model, with no derivative
    EXPECT_EQ(r.exclue, DEDANS);
    linearise_obs(2, res.estim, &r);
    EXPECT_NEAR(r.l, -0.01, 1e-9);
    EXPECT_DOUBLE_EQ(r.sigma, 0.003);
    linearise_obs(3, res.estim, &r);
    EXPECT_NEAR(r.l, 100.01, 1e-9);
    // the objective is the misfit where nothing is left out
    tab.nd = 3;
    EXPECT_NEAR(objectif(res.estim), ecart(res.estim), 1e-9 * ecart(res.estim));
}

TEST_F(Lineaire, ObservationsLeftOutSayWhy) {
    int a = pt("A", 0, 0), b = pt("B", 100, 0), a2 = pt("A2", 0, 0);
    int p = pt("P", 50, 50, 0), u = numpoint("U");
    struct {
        char type;
        int p1, p2, p3;
        double facteur, sigma;
        int attendu;
    } cas[] = {
        {'D', a, u, 0, 1, 0, SANS_POSITION},
        {'G', u, a, 0, 1, 0, SANS_POSITION},  // the misfit counts it; the model cannot
        {'A', p, a, u, 1, 0, SANS_POSITION},
        {'A', a, a2, p, 1, 0, SOMMET_CONFONDU},
        {'A', a, p, a2, 1, 0, SOMMET_CONFONDU},
        {'D', a, a2, 0, 1, 0, POINTS_CONFONDUS},
        {'G', a2, a, 0, 1, 0, POINTS_CONFONDUS},
        {'D', a, p, 0, 0, 0, FACTEUR_NUL},
        {'G', a, p, 0, -1, 0, FACTEUR_NUL},
        {'D', a, p, 0, NAN, 0, FACTEUR_NUL},
        {'G', b, p, 0, 1, 1e-200, NON_FINI},  // its weight overflows
        {'D', a, b, 0, 1, 0, DEDANS},
        {'X', a, b, 0, 1, 0, GENRE_INCONNU},
    };
    for (auto& k : cas) obs(k.type, k.p1, k.p2, k.p3, 10, k.sigma, k.facteur);
    static modele_lin m;
    lineariser(res.estim, &m);
    EXPECT_EQ(m.nobs, tab.nd);
    EXPECT_EQ(m.ndans, 1);
    for (int i = 0; i < tab.nd; i++) EXPECT_EQ(m.ligne[i].exclue, cas[i].attendu) << i;
    reg.sigmaangle = 0;  // a default sigma of 0: infinite weight
    obs('G', a, p, 0, 10, 0);
    ligne_lin r;
    linearise_obs(tab.nd - 1, res.estim, &r);
    EXPECT_EQ(r.exclue, NON_FINI);
    EXPECT_STRNE(texte_exclusion(SANS_POSITION), "");
}

TEST_F(Lineaire, ObservationsAreNamedAsDonneesNamesThem) {
    int a = pt("A", 0, 0), b = pt("B", 100, 0), c = pt("C", 0, 100);
    obs('D', a, b, 0, 100, 0);
    obs('A', b, a, c, 100, 0);  // ANGLE(A,B,C): vertex B
    obs('G', c, a, 0, 200, 0);
    char t[MAXNOMOBS];
    EXPECT_STREQ(nom_obs(0, t, sizeof t), "D(A,B)");
    EXPECT_STREQ(nom_obs(1, t, sizeof t), "ANGLE(A,B,C)");
    EXPECT_STREQ(nom_obs(2, t, sizeof t), "G(C,A)");
    char l[MAXNOM + 1];
    memset(l, 'N', MAXNOM);
    l[MAXNOM] = 0;
    int n1 = numpoint(l);
    l[0] = 'M';
    int n2 = numpoint(l);
    l[0] = 'O';
    obs('A', n1, n2, numpoint(l), 1, 0);
    EXPECT_EQ(strlen(nom_obs(3, t, sizeof t)), 3 * MAXNOM + 9);  // whole, nothing cut
}

}  // namespace
