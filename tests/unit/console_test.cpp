// Tab completion at the console: keywords at the start of a line, point names after it.
#include "plateforme/console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands/commandes.h"
#include "survey/tables.h"
#include "commands/remise.h"

// Every candidate for the typed text, in the order offered.
static std::vector<std::string> candidats(const char* texte, bool points) {
    mots_console();
    std::vector<std::string> v;
    for (int etat = 0;; etat++) {
        char* s = completion(texte, points, etat);
        if (!s) break;
        v.push_back(s);
        free(s);
        if (v.size() > 2000) break;  // a generator that never ends fails below
    }
    return v;
}

using V = std::vector<std::string>;

TEST(Completion, KeywordsAsTheLoopSeesThem) {
    struct {
        const char* texte;
        V attendu;
    } cas[] = {
        {"sigmaa", {"SIGMAANGLE"}},
        {"SIGMAD", {"SIGMAD", "SIGMAD1", "SIGMADH"}},  // the settings table's order
        {"res", {"RESOUDRE", "RESIDUS"}},  // whole-line commands of the loop
        {"ter", {"TERMINER"}},
        {"v0", {"V0NP", "V0", "V0C"}},  // dispatcher order
        {"cs", {"CSPI", "CSIP1", "CSIP"}},
        {"pon", {"PONDER"}},
        {"ecrire", {"ECRIRE", "ECRIRECAN", "ECRIREOBS", "ECRIREDESSIN", "ECRIREDXF", "ECRIRECSV"}},
        {"lirec", {"LIRECAN", "LIRECSV"}},
        {"zz", {}},
        {"(", {}},
    };
    for (auto& c : cas) EXPECT_EQ(candidats(c.texte, false), c.attendu) << c.texte;
}

TEST(Completion, EmptyWordOffersEveryKeywordOnce) {
    V v = candidats("", false);
    for (const char* k : {"TERMINER", "RESOUDRE", "AUTEUR", "HELP", "H", "ALGO", "X", "G", "CHEMIN",
                          "CALCULER", "LIRE", "ECRIREOBS"})
        EXPECT_EQ(std::count(v.begin(), v.end(), k), 1) << k;
}

TEST(Completion, PointNamesThatAConsoleLineCanName) {
    remise_a_zero();
    for (const char* nom : {"BORNE1", "b2", "BORNE3", "PT_4", "", "12.5/-A\\B", "BO RNE"})
        numpoint(nom);
    EXPECT_EQ(candidats("bor", true), (V{"BORNE1", "BORNE3"}));
    // Lower case and characters that end an argument cannot be typed; nor can the empty name.
    EXPECT_EQ(candidats("", true), (V{"BORNE1", "BORNE3", "12.5/-A\\B"}));
    EXPECT_EQ(candidats("12", true), (V{"12.5/-A\\B"}));
    EXPECT_EQ(candidats("sig", true), V{});  // no keyword among the arguments
    tab.np = 0;
    EXPECT_EQ(candidats("", true), V{});
}
