// atan, sin and cos as tavelo computes them, checked where no test framework runs (a
// Windows build under Wine) and where glibc's variant can be forced.
//   verif_trigo [N]                 one fingerprint (FNV-1a of the result bits) per sort of
//                                   input and glibc variant, N inputs per sort: a Windows
//                                   build must print the Linux build's lines
//   verif_trigo libm VARIANTE [N]   VARIANTE (sse2, fma or choisie) against the system's
//                                   libm, bit for bit; exit status 1 on any difference
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "entrees.h"
#include "survey/trigo.h"

typedef double (*fn)(double);
struct variante {
    const char* nom;
    fn f[3];
};
static const variante variantes[] = {
    {"sse2", {glibc_atan_sse2, glibc_sin_sse2, glibc_cos_sse2}},
    {"fma", {glibc_atan_fma, glibc_sin_fma, glibc_cos_fma}},
    {"choisie", {arctan, sinus, cosinus}},
};
static double libm_atan(double x) { return std::atan(x); }
static double libm_sin(double x) { return std::sin(x); }
static double libm_cos(double x) { return std::cos(x); }
static const fn libm[3] = {libm_atan, libm_sin, libm_cos};

static bool disponible(const variante& v) {
    return strcmp(v.nom, "fma") != 0 || glibc_variante() == GLIBC_FMA;
}

static int empreintes(long n) {
    for (const variante& v : variantes) {
        if (!disponible(v)) continue;
        for (int k = 0; k <= NSORTES; k++) {  // the last one: the special values
            tirage t{0x9E3779B97F4A7C15ull + (uint64_t)k};
            uint64_t h = 14695981039346656037ull;
            long m = k < NSORTES ? n : (long)(3 * sizeof speciaux / sizeof *speciaux);
            for (long i = 0; i < m; i++) {
                fonction f = (fonction)(i % 3);
                double x = k < NSORTES ? entree(t, k, i, &f) : speciaux[i / 3];
                double r = v.f[f](x);
                uint64_t b;
                memcpy(&b, &r, 8);
                if (std::isnan(r)) b = 0x7ff8000000000000ull;  // a NaN's payload may vary
                for (int j = 0; j < 8; j++) h = (h ^ ((b >> (8 * j)) & 0xff)) * 1099511628211ull;
            }
            printf("%s %s %016llx\n", v.nom, k < NSORTES ? nom_sorte[k] : "speciaux",
                   (unsigned long long)h);
        }
    }
    return 0;
}

static int contre_libm(const char* nom, long n) {
    const variante* v = nullptr;
    for (const variante& w : variantes)
        if (strcmp(w.nom, nom) == 0) v = &w;
    if (!v || !disponible(*v)) {
        fprintf(stderr, "verif_trigo: variante %s inconnue ou pas sur ce processeur\n", nom);
        return 2;
    }
    long total = 0;
    for (int k = 0; k < NSORTES; k++) {
        tirage t{0x9E3779B97F4A7C15ull + (uint64_t)k};
        long diff[3] = {0, 0, 0}, nb[3] = {0, 0, 0};
        for (long i = 0; i < n; i++) {
            fonction f;
            double x = entree(t, k, i, &f);
            nb[f]++;
            double a = v->f[f](x), r = libm[f](x);
            if (!memes_bits(a, r) && diff[f]++ < 3)
                printf("  f%d(%a) = %a, libm %a\n", (int)f, x, a, r);
        }
        printf("%s %s: atan %ld/%ld, sin %ld/%ld, cos %ld/%ld differents\n", nom, nom_sorte[k],
               diff[0], nb[0], diff[1], nb[1], diff[2], nb[2]);
        total += diff[0] + diff[1] + diff[2];
    }
    for (double x : speciaux)
        for (int f = 0; f < 3; f++)
            if (!memes_bits(v->f[f](x), libm[f](x))) {
                printf("  f%d(%a) = %a, libm %a\n", f, x, v->f[f](x), libm[f](x));
                total++;
            }
    return total ? 1 : 0;
}

int main(int argc, char** argv) {
    if (argc >= 3 && strcmp(argv[1], "libm") == 0)
        return contre_libm(argv[2], argc > 3 ? atol(argv[3]) : 1000000);
    return empreintes(argc > 1 ? atol(argv[1]) : 1000000);
}
