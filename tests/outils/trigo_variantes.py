#!/usr/bin/env python3
"""The system glibc's atan, sin and cos of the given inputs, its variant for this processor
and its SSE2 one (forced with GLIBC_TUNABLES), with mpmath's correctly rounded value when
mpmath is there: how the expected bits of tests/unit/trigo_test.cpp were obtained.

  trigo_variantes.py atan -0x1.8d3bbffb1b000p+1 sin 0x1.5edb6369120efp+1 ...
"""
import os
import subprocess
import sys
import tempfile

PROG = r"""
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int main(int argc, char **argv) {
    for (int i = 1; i + 1 < argc; i += 2) {
        double x = strtod(argv[i + 1], 0);
        double r = !strcmp(argv[i], "atan") ? atan(x) : !strcmp(argv[i], "sin") ? sin(x) : cos(x);
        printf("%a\n", r);
    }
    return 0;
}
"""
SSE2 = "glibc.cpu.hwcaps=-AVX2,-FMA,-FMA4,-AVX"


def main():
    args = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        src, exe = os.path.join(tmp, "v.c"), os.path.join(tmp, "v")
        open(src, "w").write(PROG)
        subprocess.run(["cc", "-O2", "-ffp-contract=off", src, "-o", exe, "-lm"], check=True)
        ici = subprocess.run([exe] + args, capture_output=True, text=True, check=True).stdout.split()
        env = dict(os.environ, GLIBC_TUNABLES=SSE2)
        sse2 = subprocess.run([exe] + args, capture_output=True, text=True, env=env,
                              check=True).stdout.split()
    try:
        import mpmath
        mpmath.mp.prec = 200
        exact = lambda f, x: float(getattr(mpmath, f)(mpmath.mpf(float.fromhex(x)))).hex()
    except ImportError:
        exact = lambda f, x: "(pas de mpmath)"
    for k in range(0, len(args) - 1, 2):
        f, x = args[k], args[k + 1]
        print("%s(%s): ce processeur %s, sse2 %s, arrondi correct %s"
              % (f, x, ici[k // 2], sse2[k // 2], exact(f, x)))


if __name__ == "__main__":
    main()
