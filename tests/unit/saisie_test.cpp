// Slope-distance reduction, orientation tolerance and the stored-angle lookup.
#include "survey/saisie.h"

#include <gtest/gtest.h>

#include <cstring>

#include "commands/parser.h"
#include "commands/settings.h"
#include "survey/tables.h"
#include "commands/remise.h"

TEST(Saisie, DistanceLambert) {
    struct {
        double di, lz, h, cl, attendu;
    } cas[] = {
        {100, 100, 0, 0, 99.99999999998232},
        {1000, 90, 0, 0, 987.678162225847},
        {1000, 90, 500, 0, 987.600740575896},
        {1000, 90, 500, -5, 987.5513605388672},
        {100, 300, 0, 0, 100.00000000005261},  // second face: kept positive
        {100, 0, 0, 0, 0},
        {0, 90, 0, 0, 0},
    };
    for (auto& c : cas)
        EXPECT_EQ(distance_lambert(c.di, c.lz, c.h, c.cl), c.attendu)
            << c.di << " " << c.lz << " " << c.h << " " << c.cl;
}

TEST(Saisie, Tolerance) {
    remise_a_zero();
    reg.eps = 0.0015;
    reg.Tx = 0.2;
    reg.paires = 2;
    EXPECT_EQ(tolerance(100), 0.12732837443338008);
    EXPECT_EQ(tolerance(1000), 0.012776497930124295);
    EXPECT_EQ(tolerance(5000), 0.002758542364064546);
}

TEST(Saisie, AngleDonneEitherWayRound) {
    remise_a_zero();
    int b = numpoint("B"), a = numpoint("A"), c = numpoint("C"), j = numpoint("J");
    tab.td[tab.nd++] = donnee{'D', b, a, 0, 30, 1, 0, false};      // not an angle
    tab.td[tab.nd++] = donnee{'A', a, b, c, 11, 1, 0.5, false};    // another vertex
    tab.td[tab.nd++] = donnee{'A', b, c, a, 30, 1, 0.003, false};  // at B from C to A
    tab.td[tab.nd++] = donnee{'A', b, a, c, 99, 1, 0.1, false};    // later, the other way round
    double v = -1, s = -1;
    ASSERT_EQ(angle_donne(b, a, c, &v, &s), 1);  // first record either way decides
    EXPECT_EQ(v, -30);
    EXPECT_EQ(s, 0.003);
    ASSERT_EQ(angle_donne(b, c, a, &v, &s), 1);
    EXPECT_EQ(v, 30);
    v = s = -1;
    EXPECT_EQ(angle_donne(b, a, j, &v, &s), 0);
    EXPECT_EQ(angle_donne(c, a, b, &v, &s), 0);
    EXPECT_EQ(v, -1);  // outputs untouched
    EXPECT_EQ(s, -1);
}

// Full tables refuse the command whole: no observation, no new point.
TEST(Saisie, FullTablesRefuse) {
    remise_a_zero();
    static commande c;
    auto ligne = [&](const char* l) {
        ASSERT_EQ(analyser(l, &c), 1);
        if (c.nom[0] == 'X')
            cmd_x(c);
        else if (strcmp(c.nom, "ANGLE1") == 0)
            cmd_angle1(c);
        else if (c.nom[0] == 'A')
            cmd_angle(c);
        else
            cmd_d(c);
    };
    ligne("ANGLE(C,B,A)=30");
    tab.nd = MAXDONNEES;
    ligne("D(A,NEW)=5");
    ligne("ANGLE1(A,B,C)");  // would store the reversed angle
    EXPECT_EQ(tab.nd, MAXDONNEES);
    EXPECT_EQ(cherchepoint("NEW"), -1);
    tab.nd = 1;
    while (tab.np < MAXPOINTS) {
        char nom[16];
        snprintf(nom, sizeof nom, "P%d", tab.np);
        numpoint(nom);
    }
    ligne("X(NEW)=1");
    ligne("ANGLE(A,B,NEW)=1");
    EXPECT_EQ(tab.nd, 1);
    EXPECT_EQ(cherchepoint("NEW"), -1);
    ligne("D(A,B)=5");  // known names still fit
    EXPECT_EQ(tab.nd, 2);
    EXPECT_EQ(tab.td[1].facteur, 1.0);
}
