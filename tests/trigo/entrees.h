// Seeded inputs for checking atan, sin and cos bit for bit: the arguments the engine
// computes (bearings from coordinate differences, angles in grads times 3.1415926/200)
// and doubles of every magnitude, plus the special values.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

enum fonction { F_ATAN, F_SIN, F_COS };

struct tirage {
    uint64_t s;
    uint64_t suivant() {  // xorshift64
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    double u() { return (suivant() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double tout() {  // any finite double, its exponent uniform
        for (;;) {
            uint64_t b = (suivant() & ~(0x7ffull << 52)) | (suivant() % 2047) << 52;
            double x;
            memcpy(&x, &b, 8);
            if (std::isfinite(x)) return x;
        }
    }
};

constexpr int NSORTES = 6;
constexpr const char* nom_sorte[NSORTES] = {"atan[-10,10]", "atan(dx/dy)",       "atan(tout)",
                                            "trig(grades)", "trig(grades,4dec)", "trig(tout)"};

// The i-th input of sort k; *f says which function it is for.
inline double entree(tirage& t, int k, long i, fonction* f) {
    *f = k < 3 ? F_ATAN : (i & 1) ? F_COS : F_SIN;
    switch (k) {
        case 0:
            return (t.u() - 0.5) * 20;
        case 1: {  // coordinates to the millimetre within 1000 km, as typed
            double dx =
                std::round((t.u() - 0.5) * 2e9) / 1e3 - std::round((t.u() - 0.5) * 2e9) / 1e3;
            double dy = std::round((t.u() - 0.5) * 2e7) / 1e3 * ((t.suivant() & 1) ? 100 : 1);
            return dx / (dy == 0 ? 0.001 : dy);
        }
        case 2:
            return t.tout();
        case 3: {
            double g = t.u() * 400;
            return 3.1415926 * (g / 200);
        }
        case 4: {  // four decimals, both signs, up to two turns (the zenith angle doubled)
            double g = (double)(t.suivant() % 8000000) / 10000;
            return 3.1415926 * (((t.suivant() & 1) ? -g : g) / 200);
        }
        default:
            return t.tout();
    }
}

constexpr double speciaux[] = {0.0,
                               -0.0,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               4.9e-324,
                               -1e-310,
                               2.2250738585072014e-308,
                               0x1p-27,
                               0x1p-26,
                               1.0,
                               -1.0,
                               1.5707963,
                               3.1415926,
                               105414350.0,
                               105414351.0,
                               1e22,
                               1e300,
                               1.7976931348623157e308,
                               -1.7976931348623157e308};

// Same bits, any NaN being the same as another.
inline bool memes_bits(double a, double b) {
    return memcmp(&a, &b, 8) == 0 || (std::isnan(a) && std::isnan(b));
}
