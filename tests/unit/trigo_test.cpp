// The engine's atan, sin and cos are glibc's: the same bits as the system's libm on a
// glibc system, and each of glibc's processor variants gives its own known bits anywhere.
#include "survey/trigo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "../trigo/entrees.h"

static const char* hex(double x) {
    static char b[4][40];
    static int i;
    i = (i + 1) % 4;
    snprintf(b[i], sizeof b[i], "%a", x);
    return b[i];
}

TEST(Trigo, CommeLaLibmDuSysteme) {
#ifndef __GLIBC__
    GTEST_SKIP() << "the system's libm is not glibc's";
#endif
    tirage t{0x9E3779B97F4A7C15ull};
    for (int k = 0; k < NSORTES; k++) {
        long differents = 0;
        for (long i = 0; i < 60000; i++) {
            fonction f;
            double x = entree(t, k, i, &f);
            double a = f == F_ATAN ? arctan(x) : f == F_SIN ? sinus(x) : cosinus(x);
            double r = f == F_ATAN ? std::atan(x) : f == F_SIN ? std::sin(x) : std::cos(x);
            if (!memes_bits(a, r) && differents++ < 3)
                ADD_FAILURE() << nom_sorte[k] << " f" << f << "(" << hex(x) << ") = " << hex(a)
                              << ", libm " << hex(r);
        }
        EXPECT_EQ(differents, 0) << nom_sorte[k];
    }
    for (double x : speciaux) {
        EXPECT_TRUE(memes_bits(arctan(x), std::atan(x))) << "atan " << hex(x);
        EXPECT_TRUE(memes_bits(sinus(x), std::sin(x))) << "sin " << hex(x);
        EXPECT_TRUE(memes_bits(cosinus(x), std::cos(x))) << "cos " << hex(x);
    }
}

// Inputs where glibc 2.36's variants differ. Expected bits: Debian 12's libm, its FMA
// variant as chosen on an FMA processor, its SSE2 one under
// GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4,-AVX (tests/outils/trigo_variantes.py);
// mpmath's correctly rounded value is one or the other, so neither variant is correctly
// rounded everywhere and no correctly rounded library would give glibc's bits.
TEST(Trigo, VariantesDeGlibc) {
    struct {
        fonction f;
        double x, fma, sse2;
    } cas[] = {
        {F_ATAN, -0x1.8d3bbffb1b000p+1, -0x1.42529bf0b109fp+0, -0x1.42529bf0b109ep+0},
        {F_ATAN, -0x1.e84ce3689456bp+2, -0x1.70c2cb4b16e0cp+0, -0x1.70c2cb4b16e0bp+0},
        {F_ATAN, 0x1.8dc516de3d8bcp-2, 0x1.7b6652df7086fp-2, 0x1.7b6652df70870p-2},
        {F_SIN, 0x1.5edb6369120efp+1, 0x1.8f41d08df1eafp-2, 0x1.8f41d08df1eaep-2},
        {F_SIN, 0x1.44d9f2ecb5277p+1, 0x1.22a7a40556a21p-1, 0x1.22a7a40556a22p-1},
        {F_SIN, 0x1.bedb3736c2c5fp+1, -0x1.5e9ea3680b890p-2, -0x1.5e9ea3680b88fp-2},
        {F_COS, 0x1.47c30fe17f343p+1, -0x1.ac0060495bd56p-1, -0x1.ac0060495bd55p-1},
        {F_COS, 0x1.1b54e2357d8e8p+2, -0x1.203b8805e7a0dp-2, -0x1.203b8805e7a0cp-2},
        {F_COS, -0x1.e1c15d89c64c1p+2, 0x1.487af697afa87p-2, 0x1.487af697afa88p-2},
    };
    typedef double (*fn)(double);
    const fn sse2[] = {glibc_atan_sse2, glibc_sin_sse2, glibc_cos_sse2};
    const fn fma[] = {glibc_atan_fma, glibc_sin_fma, glibc_cos_fma};
    const fn moteur[] = {arctan, sinus, cosinus};
    bool avec_fma = glibc_variante() == GLIBC_FMA;
    for (auto& c : cas) {
        EXPECT_EQ(sse2[c.f](c.x), c.sse2) << "f" << c.f << "(" << hex(c.x) << ")";
        if (avec_fma) {
            EXPECT_EQ(fma[c.f](c.x), c.fma) << "f" << c.f << "(" << hex(c.x) << ")";
        }
        if (glibc_variante() != GLIBC_FMA4) {
            EXPECT_EQ(moteur[c.f](c.x), avec_fma ? c.fma : c.sse2) << hex(c.x);
        }
    }
}
