// The command line syntax: the worked forms and the edge cases.
#include <gtest/gtest.h>

#include <string>

#include "commands/parser.h"
#include "edition.h"

static commande c;

struct forme {
    const char* ligne;
    const char* nom;
    int nargs;
    std::vector<std::string> args;
    const char* val;
    const char* ecty;
};

TEST(Parser, WorkedForms) {
    forme formes[] = {
        {"D(A,B)=100.5~0.01", "D", 2, {"A", "B"}, "100.5", "0.01"},
        {"D(A,B)=100.5", "D", 2, {"A", "B"}, "100.5", "0"},
        {"D(A,B)100.5", "D", 2, {"A", "B"}, "100.5", "0"},
        {"X(A)?", "X", 1, {"A"}, "?", "0"},
        {"ANGLE(A,B,C)?", "ANGLE", 3, {"A", "B", "C"}, "?", "0"},
        {"CALCULER()", "CALCULER", 1, {""}, "", "0"},
        {"CALCULER", "CALCULER", 1, {""}, "", "0"},
        {"SIGMAD=0.005", "SIGMAD", 0, {}, "0.005", ""},
        {"ALGO?", "ALGO", 0, {}, "?", ""},
        {"H=12~3", "H", 0, {}, "12~3", ""},
        {"H=?", "H", 0, {}, "?", ""},
        {"LIRE(DATA\\F1.TXT)", "LIRE", 1, {"DATA\\F1.TXT"}, "", "0"},
        {"D(A, B)=5", "D", 2, {"A", ""}, "B)=5", "0"},
        {"D[A,B]=5", "D", 2, {"A", "B"}, "5", "0"},
        {"LIRE(C:\\F.TXT)", "LIRE", 1, {"C"}, "\\F.TXT)", "0"},
        {"X(P-1.5,a/b)=-3.25", "X", 2, {"P-1.5", "a/b"}, "-3.25", "0"},
        {" X(A)=1", "", 1, {"X"}, "A)=1", "0"},
        {"", "", 1, {""}, "", "0"},
    };
    for (auto& f : formes) {
        ASSERT_EQ(analyser(f.ligne, &c), 1) << f.ligne;
        EXPECT_STREQ(c.nom, f.nom) << f.ligne;
        EXPECT_EQ(c.nargs, f.nargs) << f.ligne;
        for (size_t i = 0; i < f.args.size(); i++) EXPECT_EQ(c.args[i], f.args[i]) << f.ligne;
        EXPECT_STREQ(c.val, f.val) << f.ligne;
        EXPECT_STREQ(c.ecty, f.ecty) << f.ligne;
    }
}

TEST(Parser, NoTextSurvivesFromAnEarlierLine) {
    ASSERT_EQ(analyser("D(A,B)=1~2", &c), 1);
    ASSERT_EQ(analyser("X=5", &c), 1);
    EXPECT_EQ(c.nargs, 0);
    EXPECT_STREQ(c.args[0], "");
    EXPECT_STREQ(c.args[1], "");
    EXPECT_STREQ(c.ecty, "");
}

TEST(Parser, RefusesWhatDoesNotFit) {
    std::string nom32(32, 'N'), nom31(31, 'N');
    EXPECT_EQ(analyser((nom31 + "=1").c_str(), &c), 1);
    EXPECT_EQ(analyser((nom32 + "=1").c_str(), &c), 0);
    std::string arg29(29, 'A'), arg30(30, 'A');
    EXPECT_EQ(analyser(("X(" + arg29 + ")=1").c_str(), &c), 1);
    EXPECT_EQ(analyser(("X(" + arg30 + ")=1").c_str(), &c), 0);
    EXPECT_EQ(analyser(("H=" + arg29).c_str(), &c), 1);
    EXPECT_EQ(analyser(("H=" + arg30).c_str(), &c), 0);
    EXPECT_EQ(analyser(("D(A,B)=" + arg30 + "~1").c_str(), &c), 0);
    EXPECT_EQ(analyser(("D(A,B)=1~" + arg30).c_str(), &c), 0);
    std::string liste = "CALCULER(P";
    for (int i = 1; i < MAXARGS; i++) liste += ",P";
    EXPECT_EQ(analyser((liste + ")").c_str(), &c), 1);
    EXPECT_EQ(c.nargs, MAXARGS);
    EXPECT_EQ(analyser((liste + ",P)").c_str(), &c), 0);
}
