// Orientation and traverse beyond the sizes of their first working tables:
// 61 estimates in one V0, a traverse of 100 stations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "commands/commandes.h"
#include "survey/station.h"
#include "commands/settings.h"
#include "survey/geometrie.h"
#include "survey/tables.h"
#include "commands/remise.h"

namespace {

int place(const char* nom, double x, double y) {
    int i = numpoint(nom);
    tab.tp[i].x = x;
    tab.tp[i].y = y;
    return i;
}

void observe(char type, int p1, int p2, int p3, double valeur) {
    tab.td[tab.nd] = donnee{type, p1, p2, p3, valeur, 1.0, 0, false};
    tab.nd++;
}

commande c;

void prepare(const char* nom, std::initializer_list<std::string> args) {
    memset(&c, 0, sizeof c);
    strcpy(c.nom, nom);
    for (const std::string& a : args) strcpy(c.args[c.nargs++], a.c_str());
    strcpy(c.ecty, "0");
}

int compte(const std::string& s, const std::string& motif) {
    int n = 0;
    for (size_t p = s.find(motif); p != std::string::npos; p = s.find(motif, p + 1)) n++;
    return n;
}

}  // namespace

TEST(Station, SixtyStoredAnglesAllCount) {
    remise_a_zero();
    int s = place("S", 0, 0), r = place("R", 0, 100), v = place("V", 100, 0);
    for (int k = 0; k < 60; k++) observe('A', s, r, v, 100.002);
    prepare("V0", {"S", "R"});
    testing::internal::CaptureStdout();
    double v0 = orientation(c, PONDERE);
    std::string vu = testing::internal::GetCapturedStdout();
    // Equal sights: the reference's 0 and sixty estimates of -0.002, equally weighted.
    EXPECT_NEAR(v0, -0.12 / 61, 1e-12);
    EXPECT_EQ(compte(vu, "# V0i("), 61);
    EXPECT_NE(vu.find("# E=0.001967\n"), std::string::npos);
}

TEST(Station, TraverseOfOneHundredStations) {
    remise_a_zero();
    // O, A = C1, C2 ... C99, B = C100, F due north: legs of 100.01 m for 9900 m.
    constexpr int NST = 100;
    int idx[NST + 2];
    idx[0] = place("O", 0, -100);
    char nom[16];
    for (int i = 1; i <= NST; i++) {
        snprintf(nom, sizeof nom, "C%d", i);
        idx[i] = numpoint(nom);
    }
    place("C1", 0, 0);
    place("C100", 0, 9900);
    idx[NST + 1] = place("F", 0, 10000);
    for (int i = 1; i <= NST; i++) observe('A', idx[i], idx[i - 1], idx[i + 1], 200);
    for (int i = 1; i < NST; i++) observe('D', idx[i], idx[i + 1], 0, 100.01);

    memset(&c, 0, sizeof c);
    strcpy(c.nom, "CHEMIN");
    for (int i = 0; i <= NST + 1; i++) strcpy(c.args[c.nargs++], tab.tp[idx[i]].nom);
    testing::internal::CaptureStdout();
    traiter(c);
    std::string vu = testing::internal::GetCapturedStdout();
    EXPECT_NE(vu.find("# ecart angle fermeture = 0.000000\n# ecart X = 0.000000\n"
                          "# ecart Y = -0.990000\n"),
              std::string::npos);
    // Station i carries i - 1 legs and (i - 1) / 99 of the closure: 100 m apart.
    for (int i = 2; i < NST; i++) {
        EXPECT_NEAR(tab.tp[idx[i]].x, 0, 1e-9) << i;
        EXPECT_NEAR(tab.tp[idx[i]].y, 100.0 * (i - 1), 1e-9) << i;
    }
    EXPECT_EQ(compte(vu, "\nX(C"), NST - 2);
    EXPECT_EQ(tab.tp[idx[NST]].y, 9900);  // B keeps its coordinates
}
