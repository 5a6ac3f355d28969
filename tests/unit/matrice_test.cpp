// Dense matrices and the iterative inverse.
#include "matr/matrice.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Matrices are 64 KB each: keep them off the stack.
static matrice A, B, X, P;

static void remplir(matrice& m, int l, int c, std::initializer_list<double> v) {
    m.nlig = l;
    m.ncol = c;
    int k = 0;
    for (double e : v) m.elem[k++] = e;
}

static double e(const matrice& m, int i, int j) { return m.elem[i * m.ncol + j]; }

TEST(Matrice, InverseOfTwoByTwo) {
    remplir(A, 2, 2, {1, 2, 3, 4});
    testing::internal::CaptureStdout();
    int passes = invpr(A, X);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(X.nlig, 2);
    ASSERT_EQ(X.ncol, 2);
    double attendu[] = {-2, 1, 1.5, -0.5};
    for (int k = 0; k < 4; k++) EXPECT_NEAR(X.elem[k], attendu[k], 1e-7) << k;
    EXPECT_EQ(passes, 13);
    // The residual I - X A is within the tolerance.
    prodmatr(X, A, P);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++) EXPECT_NEAR(e(P, i, j), i == j ? 1 : 0, 1e-7);
}

TEST(Matrice, InverseOfIdentityNeedsNoPass) {
    id(3, A);
    EXPECT_EQ(invpr(A, X), 0);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_EQ(e(X, i, j), i == j ? 1.0 : 0.0);
}

// The start transpose(A) / (r c) is poor along (1, -1): the iteration is slow.
TEST(Matrice, InverseOfNearlySingularSymmetric) {
    remplir(A, 2, 2, {2, 1.9, 1.9, 2});
    EXPECT_EQ(invpr(A, X), 15);
    EXPECT_NEAR(e(X, 0, 0), 5.1282051, 1e-7);
    EXPECT_NEAR(e(X, 0, 1), -4.8717949, 1e-7);
    EXPECT_NEAR(e(X, 1, 0), -4.8717949, 1e-7);
    EXPECT_NEAR(e(X, 1, 1), 5.1282051, 1e-7);
}

TEST(Matrice, InverseRefusesWhatIsNotSquare) {
    struct {
        int l, c;
    } cas[] = {{2, 3}, {0, 0}, {0, 2}, {3, 0}};
    for (auto& k : cas) {
        A.nlig = k.l;
        A.ncol = k.c;
        X.nlig = X.ncol = 5;
        testing::internal::CaptureStdout();
        inverse(A, X);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Matrice non inversible\n");
        EXPECT_EQ(X.nlig, 0);
        EXPECT_EQ(X.ncol, 0);
    }
    remplir(A, 2, 2, {1, 2, 3, 4});
    testing::internal::CaptureStdout();
    inverse(A, X);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(e(X, 1, 0), 1.5, 1e-7);
}

TEST(Matrice, ProductAndItsShapeMessage) {
    remplir(A, 2, 3, {1, 2, 3, 4, 5, 6});
    remplir(B, 3, 2, {7, 8, 9, 10, 11, 12});
    testing::internal::CaptureStdout();
    prodmatr(A, B, P);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(P.nlig, 2);
    ASSERT_EQ(P.ncol, 2);
    double attendu[] = {58, 64, 139, 154};
    for (int k = 0; k < 4; k++) EXPECT_EQ(P.elem[k], attendu[k]);

    remplir(B, 2, 2, {1, 0, 0, 1});
    testing::internal::CaptureStdout();
    prodmatr(A, B, P);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "prodmatr: incompatible size\n");
    EXPECT_EQ(P.nlig, 2);
    EXPECT_EQ(P.ncol, 2);
}

TEST(Matrice, TransposeSumScaleIdentity) {
    remplir(A, 3, 2, {1, 2, 3, 4, 5, 6});
    transpose(A, X);
    ASSERT_EQ(X.nlig, 2);
    ASSERT_EQ(X.ncol, 3);
    double t[] = {1, 3, 5, 2, 4, 6};
    for (int k = 0; k < 6; k++) EXPECT_EQ(X.elem[k], t[k]);
    remplir(A, 2, 1, {3, -4});
    transpose(A, X);
    EXPECT_EQ(X.nlig, 1);
    EXPECT_EQ(X.ncol, 2);

    remplir(A, 2, 2, {1, 2, 3, 4});
    remplir(B, 2, 2, {10, 20, 30, 40});
    addmatr(A, B, P);
    double s[] = {11, 22, 33, 44};
    for (int k = 0; k < 4; k++) EXPECT_EQ(P.elem[k], s[k]);
    psm(-0.5, A, P);
    double m[] = {-0.5, -1, -1.5, -2};
    for (int k = 0; k < 4; k++) EXPECT_EQ(P.elem[k], m[k]);

    id(2, P);
    EXPECT_EQ(P.nlig, 2);
    double i2[] = {1, 0, 0, 1};
    for (int k = 0; k < 4; k++) EXPECT_EQ(P.elem[k], i2[k]);
}

TEST(Matrice, Norms) {
    remplir(A, 2, 1, {3, -4});
    EXPECT_EQ(norme(A), 5);
    remplir(A, 2, 2, {1, -2, 3, 4});
    EXPECT_EQ(normeligne(A), 7);
    EXPECT_EQ(normecolonne(A), 6);
    A.nlig = A.ncol = 0;
    EXPECT_EQ(normeligne(A), 0);
    EXPECT_EQ(normecolonne(A), 0);
    EXPECT_EQ(norme(A), 0);
}

// The largest square that fits is 89 x 89; a larger result is refused, not overrun.
TEST(Matrice, CapacityIsNeverOverrun) {
    id(89, A);
    EXPECT_EQ(A.nlig, 89);
    EXPECT_EQ(A.elem[88 * 89 + 88], 1.0);
    testing::internal::CaptureStdout();
    id(90, A);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "# Matrice trop grande (limite 8000 elements)\n");
    EXPECT_EQ(A.nlig, 0);
    EXPECT_EQ(A.ncol, 0);
}
