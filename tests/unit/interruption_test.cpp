// A computation interrupted by Ctrl-C: every algorithm stops on the flag and
// the command leaves the points table exactly as it found it.
#include "adjust/interruption.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>

#include "adjust/calculer.h"
#include "adjust/resoudre.h"
#include "commands/parser.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "survey/tables.h"
#include "commands/remise.h"
#include "edition.h"

namespace {

// Known A (0, 0), B (100, 0), C (0, 100); P and Q to compute from distances.
void reseau() {
    remise_a_zero();
    const char* noms[] = {"A", "B", "C"};
    double xy[][2] = {{0, 0}, {100, 0}, {0, 100}};
    for (int i = 0; i < 3; i++) {
        int k = numpoint(noms[i]);
        tab.tp[k].x = xy[i][0];
        tab.tp[k].y = xy[i][1];
        tab.tp[k].z = 0;
    }
    int p = numpoint("P"), q = numpoint("Q");
    tab.tp[p].x = 12;  // half known: x alone must survive
    for (int i = 0; i < 3; i++) {
        tab.td[tab.nd++] = donnee{'D', i, p, 0, 50.0 + i, 1.0, 0, false};
        tab.td[tab.nd++] = donnee{'D', i, q, 0, 70.0 + i, 1.0, 0, false};
    }
}

bool table_inchangee(const point* avant, int np_avant) {
    if (tab.np != np_avant) return false;
    return memcmp(avant, tab.tp, sizeof(point) * (size_t)tab.np) == 0;
}

commande ligne(const char* texte) {
    static char buf[MAXLIGNE];
    snprintf(buf, sizeof buf, "%s", texte);
    commande c;
    EXPECT_TRUE(analyser(buf, &c));
    return c;
}

TEST(Interruption, EveryAlgorithmLeavesThePointsAsTheyWere) {
    const char* algos[] = {"SIMULT", "2", "EXP", "DG", "PA", "29"};
    for (int varsim = 0; varsim <= 1; varsim++)
        for (const char* a : algos) {
            SCOPED_TRACE(a);
            reseau();
            snprintf(reg.algo, MAXALGO, "%s", a);
            reg.flag_varsimul = varsim;
            static point avant[MAXPOINTS];
            int np_avant = tab.np;
            memcpy(avant, tab.tp, sizeof avant);
            arret_demande = 1;
            resoudre(1);
            EXPECT_TRUE(table_inchangee(avant, np_avant));
            EXPECT_EQ(calcul_arrete(), 1);
            testing::internal::CaptureStdout();
            EXPECT_EQ(apres_interruption(), 1);
            EXPECT_EQ(testing::internal::GetCapturedStdout(), "# Calcul interrompu\n");
            EXPECT_EQ(arret_demande, 0);
            EXPECT_EQ(calcul_arrete(), 0);
        }
}

TEST(Interruption, WithoutTheFlagTheSameCommandComputes) {
    reseau();
    resoudre(0);
    EXPECT_EQ(calcul_arrete(), 0);
    EXPECT_NE(tab.tp[numpoint("Q")].x, INCONNU);
    EXPECT_EQ(apres_interruption(), 0);
}

TEST(Interruption, CalculerDropsTheNewNamesItCreated) {
    reseau();
    static point avant[MAXPOINTS];
    int np_avant = tab.np;
    memcpy(avant, tab.tp, sizeof avant);
    commande c = ligne("CALCULER(P,NOUVEAU1,Q)");
    arret_demande = 1;
    cmd_calculer(c);
    EXPECT_TRUE(table_inchangee(avant, np_avant));
    EXPECT_EQ(cherchepoint("NOUVEAU1"), -1);
    EXPECT_EQ(calcul_arrete(), 1);
    remise_a_zero();
}

// CSIP creates and computes its points one at a time: an interruption keeps
// what the completed points left and drops the one under way.
TEST(Interruption, CsipStopsAtThePointUnderWay) {
    reseau();
    tab.td[tab.nd++] = donnee{'D', 0, numpoint("7"), 0, 30, 1.0, 0, false};
    int np_avant = tab.np;
    commande c = ligne("CSIP(7,9)");
    arret_demande = 1;
    cmd_csip(c);
    EXPECT_EQ(tab.np, np_avant);  // 7 existed; 8 and 9 never made
    EXPECT_EQ(tab.tp[cherchepoint("7")].x, INCONNU);
    EXPECT_EQ(cherchepoint("8"), -1);
    remise_a_zero();
}

// Outside a computation, SIGINT ends the program as a console program's does,
// except at a terminal with the line editor, where the session must survive.
void sigint_hors_calcul(bool au_terminal) {
    init_interruption();
    if (au_terminal) console_terminal();
    raise(SIGINT);
    _exit(7);
}

TEST(InterruptionDeathTest, OutsideAComputation) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(sigint_hors_calcul(false), ::testing::KilledBySignal(SIGINT), "");
    EXPECT_EXIT(sigint_hors_calcul(true), ::testing::ExitedWithCode(7), "");
}

}  // namespace
