// The mapping from ground coordinates to pixels, as set by init_resoudre, and
// what the drawing calls record.
#include <gtest/gtest.h>

#include <cstring>

#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "graphw/trace.h"
#include "commands/remise.h"

namespace {

struct Mapping : ::testing::Test {
    void SetUp() override {
        remise_a_zero();
        trace_efface();
        tra.active = true;
    }
    void TearDown() override { tra.active = false; }
    static void pt(const char* nom, double x, double y) {
        int i = numpoint(nom);
        tab.tp[i].x = x;
        tab.tp[i].y = y;
    }
    static void attend(int k, char quoi, int x, int y, const char* texte = "") {
        ASSERT_LT(k, tra.ntrace);
        EXPECT_EQ(tra.trace[k].quoi, quoi) << k;
        EXPECT_EQ(tra.trace[k].x, x) << k;
        EXPECT_EQ(tra.trace[k].y, y) << k;
        EXPECT_STREQ(tra.trace[k].texte, texte) << k;
    }
};

TEST_F(Mapping, TwoPointsOnARow) {
    pt("A", 0, 0);
    pt("B", 100, 0);
    numpoint("U");  // not known: not drawn
    init_resoudre();
    EXPECT_EQ(res.n, 2);
    EXPECT_EQ(res.C.x, 50);
    EXPECT_EQ(res.C.y, 0);
    EXPECT_DOUBLE_EQ(carte.scale, 0.3 * 544 / 100);  // yspan 0: yscale infinite
    EXPECT_EQ(res.dmoy, 50);
    ASSERT_EQ(tra.ntrace, 4);
    attend(0, 'P', 190, 187);
    attend(1, 'T', 190, 187, "A");
    attend(2, 'P', 353, 187);
    attend(3, 'T', 353, 187, "B");
}

TEST_F(Mapping, CentreMapsToTheMiddle) {
    pt("N", 50, 50);
    pt("S", 50, -50);
    pt("O", 0, 0);
    pt("E", 100, 0);
    pt("M", 50, 0);
    init_resoudre();
    EXPECT_EQ(xgraph(res.C.x), 272);
    EXPECT_EQ(ygraph(res.C.y), 187);
    attend(8, 'P', 272, 187);
    attend(9, 'T', 272, 187, "M");
    // north is up: scale 0.3 * 375 / 100 = 1.125
    attend(0, 'P', 272, 130);  // 187 - 56.25 = 130.75
    attend(2, 'P', 272, 243);  // 187 + 56.25
}

TEST_F(Mapping, VerticalLineTakesTheYScale) {
    pt("A", 0, 0);
    pt("B", 0, 100);
    init_resoudre();
    EXPECT_DOUBLE_EQ(carte.scale, 0.3 * 375 / 100);
    attend(0, 'P', 272, 243);
    attend(2, 'P', 272, 130);
}

TEST_F(Mapping, EchelleOneFillsTheLimitingExtent) {
    reg.echelle = 1;
    pt("A", 0, 0);
    pt("B", 100, 0);
    init_resoudre();
    attend(0, 'P', 0, 187);
    attend(2, 'P', 544, 187);
}

TEST_F(Mapping, TruncationTowardZero) {
    carte.C = coord{0, 0, 0};
    carte.scale = 1;
    EXPECT_EQ(xgraph(-272.7), 0);   // -0.7
    EXPECT_EQ(xgraph(-259.1), 12);  // 12.9
    EXPECT_EQ(ygraph(187.7), 0);
    EXPECT_EQ(ygraph(-0.9), 187);
}

TEST_F(Mapping, NothingFiniteNothingDrawn) {
    pt("A", 10, 20);  // a single known point: both spans 0
    init_resoudre();
    EXPECT_EQ(res.n, 1);
    EXPECT_EQ(res.dmoy, 1.0);
    EXPECT_EQ(tra.ntrace, 0);
    pt("B", 10, 20);  // two in one place
    init_resoudre();
    EXPECT_EQ(tra.ntrace, 0);
    plotpointname(coord{15, 20, 0}, "C");
    EXPECT_EQ(tra.ntrace, 0);
}

TEST_F(Mapping, NoKnownPointLeavesTheMappingAlone) {
    pt("A", 0, 0);
    pt("B", 100, 0);
    init_resoudre();
    double s = carte.scale;
    tab.np = tab.nd = 0;
    numpoint("U");
    trace_efface();
    init_resoudre();
    EXPECT_EQ(res.n, 0);
    EXPECT_EQ(tra.ntrace, 0);
    EXPECT_EQ(carte.scale, s);
    EXPECT_EQ(res.C.x, 50);
}

TEST_F(Mapping, ResolutionDrawsKnownPointsTrailAndResult) {
    pt("A", 0, 0);
    pt("B", 100, 0);
    int d = numpoint("P");
    tab.td[tab.nd++] = donnee{'D', 0, d, 0, 50, 1, 0, false};
    tab.td[tab.nd++] = donnee{'D', 1, d, 0, 80, 1, 0, false};
    resoudre(1);
    ASSERT_GE(tra.ntrace, 6);
    attend(1, 'T', 190, 187, "A");
    attend(3, 'T', 353, 187, "B");
    for (int k = 4; k < tra.ntrace - 2; k++) EXPECT_EQ(tra.trace[k].quoi, 'P') << k;
    int x = xgraph(tab.tp[d].x), y = ygraph(tab.tp[d].y);
    attend(tra.ntrace - 2, 'P', x, y);
    attend(tra.ntrace - 1, 'T', x, y, "P");
    attend(tra.ntrace - 3, 'P', x, y);  // the last estimate of the search
}

}  // namespace
