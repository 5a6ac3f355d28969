// Point-list and observation files at the limits of the tables: the reader
// stops at the line that does not fit, says so, and never half-applies a line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "commands/settings.h"
#include "files/canevas.h"
#include "files/obsfile.h"
#include "survey/tables.h"
#include "commands/remise.h"

namespace {

class Fichiers : public ::testing::Test {
   protected:
    char dir[64] = "/tmp/tavelo-fichiers-XXXXXX";
    std::string chemin;

    void SetUp() override {
        ASSERT_NE(mkdtemp(dir), nullptr);
        chemin = std::string(dir) + "/f.txt";
        remise_a_zero();
    }
    void TearDown() override {
        unlink(chemin.c_str());
        rmdir(dir);
    }
    void ecrit(const std::string& texte) {
        FILE* f = fopen(chemin.c_str(), "w");
        ASSERT_NE(f, nullptr);
        fputs(texte.c_str(), f);
        fclose(f);
    }
};

std::string derniere_ligne(const std::string& s) {
    size_t fin = s.size() - 1, debut = s.rfind('\n', fin - 1);
    return s.substr(debut == std::string::npos ? 0 : debut + 1, fin - (debut + 1));
}

}  // namespace

TEST_F(Fichiers, PointListStopsAtFullTable) {
    std::string t = "<VASLEK> Liste des points du canevas\n";
    char l[80];
    for (int i = 0; i < 1200; i++) {
        snprintf(l, sizeof l, "P%d %d %d %d\n", i, i, 2 * i, 3 * i);
        t += l;
    }
    ecrit(t);
    testing::internal::CaptureStdout();
    lirecan(chemin.c_str());
    std::string vu = testing::internal::GetCapturedStdout();
    EXPECT_EQ(tab.np, MAXPOINTS);
    EXPECT_STREQ(tab.tp[999].nom, "P999");
    EXPECT_EQ(tab.tp[999].x, 999);
    EXPECT_EQ(tab.tp[999].y, 1998);
    EXPECT_EQ(tab.tp[999].z, 2997);
    // Line 1002 holds the 1001st point.
    EXPECT_EQ(derniere_ligne(vu),
              "# " + chemin +
                  ", ligne 1002: table des points pleine (limite 1000 points), lecture arretee");

    // A full table still takes the lines that name its points.
    ecrit("entete\nP5 -1 -2 -3\nNOUVEAU 1 1 1\nP6 -4 -5 -6\n");
    testing::internal::CaptureStdout();
    lirecan(chemin.c_str());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(tab.tp[5].x, -1);
    EXPECT_EQ(tab.tp[6].x, 6);  // after the refused line nothing more is read
}

TEST_F(Fichiers, ObservationsStopAtFullTable) {
    std::string t;
    for (int i = 0; i < 400; i++) t += "S R V " + std::to_string(i) + " -999 -999\n";
    ecrit(t);
    testing::internal::CaptureStdout();
    lireobs(chemin.c_str());
    std::string vu = testing::internal::GetCapturedStdout();
    EXPECT_EQ(tab.nd, MAXDONNEES);
    EXPECT_EQ(tab.td[299].valeur, 299);
    EXPECT_EQ(derniere_ligne(vu),
              "# " + chemin +
                  ", ligne 301: table des observations pleine (limite 300 observations), "
                  "lecture arretee");
}

TEST_F(Fichiers, LineNeedingTwoObservationsIsNotHalfApplied) {
    tab.nd = MAXDONNEES - 1;
    ecrit("S2 R2 V2 12 100 -999\n");
    testing::internal::CaptureStdout();
    lireobs(chemin.c_str());
    std::string vu = testing::internal::GetCapturedStdout();
    EXPECT_EQ(tab.nd, MAXDONNEES - 1);
    EXPECT_EQ(tab.np, 0);  // no point created for the refused line
    EXPECT_NE(vu.find("ligne 1: table des observations pleine"), std::string::npos);
}

TEST_F(Fichiers, ObservationNamingNewPointsInFullPointTable) {
    char nom[16];
    for (int i = 0; i < MAXPOINTS - 2; i++) {
        snprintf(nom, sizeof nom, "Q%d", i);
        numpoint(nom);
    }
    // The distance would need S and V, the angle R as well: three new names.
    ecrit("Q1 Q2 Q3 -999 10 -999\nS R V 5 10 -999\n");
    testing::internal::CaptureStdout();
    lireobs(chemin.c_str());
    std::string vu = testing::internal::GetCapturedStdout();
    EXPECT_EQ(tab.nd, 1);
    EXPECT_EQ(tab.np, MAXPOINTS - 2);
    EXPECT_NE(vu.find("ligne 2: table des points pleine (limite 1000 points)"),
              std::string::npos);
}

TEST_F(Fichiers, ObservationRecordsAtReadingTime) {
    reg.coef = 2.5;
    reg.sigmad = 0.01;
    reg.sigmad1 = 0.001;
    reg.sigmaangle = 0.02;
    ecrit("S R V 10 100 -999\n");
    testing::internal::CaptureStdout();
    lireobs(chemin.c_str());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(tab.nd, 2);
    // The distance first, between S and V (created in that order), then the angle.
    const donnee& d = tab.td[0];
    EXPECT_EQ(d.type, 'D');
    EXPECT_STREQ(tab.tp[d.p1].nom, "S");
    EXPECT_STREQ(tab.tp[d.p2].nom, "V");
    EXPECT_DOUBLE_EQ(d.valeur, 99.99999999998232);  // a horizontal sight of 100 m
    EXPECT_DOUBLE_EQ(d.sigma, 99.99999999998232 * 0.001 + 0.01);
    EXPECT_EQ(d.facteur, 2.5);
    const donnee& a = tab.td[1];
    EXPECT_EQ(a.type, 'A');
    EXPECT_STREQ(tab.tp[a.p1].nom, "S");
    EXPECT_STREQ(tab.tp[a.p2].nom, "R");
    EXPECT_STREQ(tab.tp[a.p3].nom, "V");
    EXPECT_EQ(a.valeur, 10);
    EXPECT_EQ(a.sigma, 0.02);
    EXPECT_EQ(a.facteur, 2.5);
    EXPECT_STREQ(tab.tp[2].nom, "R");  // created by the angle, after the distance's points
}
