// Bearings, angles and distances with the program's circle constant 3.1415926.
#include <gtest/gtest.h>

#include "survey/geometrie.h"

static coord P(double x, double y, double z = 0) { return coord{x, y, z}; }

TEST(Geometrie, BearingsFromOrigin) {
    struct {
        double x, y, g;
    } cas[] = {
        {0, 1, 0},
        {1, 1, 50.00000085290806},
        {1, 0, 100},
        {1, -1, 149.99999914709196},
        {0, -1, 200},
        {-1, -1, 250.00000085290804},
        {-1, 0, -100},
        {-1, 1, -50.00000085290806},
        {0, 0, 0},
    };
    for (auto& c : cas) EXPECT_DOUBLE_EQ(angleg(P(0, 0), P(c.x, c.y)), c.g) << c.x << "," << c.y;
    char buf[32];
    snprintf(buf, sizeof buf, "%lf", angleg(P(0, 0), P(1, 1)));
    EXPECT_STREQ(buf, "50.000001");
}

TEST(Geometrie, Reductions) {
    EXPECT_EQ(pm200(200), -200);
    EXPECT_EQ(pm200(-200), -200);
    EXPECT_EQ(pm200(600), -200);
    EXPECT_DOUBLE_EQ(pm200(-300), 100);
    EXPECT_NEAR(pm200(-0.0001), -0.0001, 1e-12);
    EXPECT_NEAR(pm200(399.99), -0.01, 1e-9);
    EXPECT_EQ(angle0_400(400), 0);
    EXPECT_DOUBLE_EQ(angle0_400(-100), 300);
    EXPECT_NEAR(angle0_400(-0.0001), 399.9999, 1e-9);
}

TEST(Geometrie, AngleAtVertex) {
    coord s = P(0, 0), p = P(0, 1), q = P(1, 0);
    EXPECT_DOUBLE_EQ(angle3g(s, p, q), 100);
    EXPECT_DOUBLE_EQ(angle3g(s, q, p), 300);
    EXPECT_EQ(angle3g(s, p, p), 0);
    coord r = P(-3, 7);
    EXPECT_NEAR(angle3g(s, p, r) + angle3g(s, r, p), 400, 1e-9);
}

TEST(Geometrie, DistanceAndCoincidenceIgnoreHeights) {
    EXPECT_EQ(dist(P(0, 0, 5), P(3, 4, -100)), 5);
    EXPECT_EQ(dist(P(0, 0, 0), P(3, 4, 0)), 5);
    EXPECT_TRUE(confondus(P(1, 2, 3), P(1, 2, 99)));
    EXPECT_FALSE(confondus(P(1, 2), P(1.000001, 2)));
}

TEST(Geometrie, WestAndCoincidentBearings) {
    EXPECT_EQ(angle(P(0, 0), P(-1, 0)), MPI2);
    EXPECT_EQ(angle(P(2, 2), P(2, 2)), 0);
}
