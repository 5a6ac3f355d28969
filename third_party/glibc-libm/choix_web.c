/* The web build's atan, sin and cos: WebAssembly has no fused multiply-add, so glibc's
   generic code, the variant that glibc runs on an x86-64 processor without FMA. */
#include "glibc_trigo.h"

int
glibc_variante (void)
{
  return GLIBC_SSE2;
}

double
glibc_atan (double x)
{
  return glibc_atan_sse2 (x);
}

double
glibc_sin (double x)
{
  return glibc_sin_sse2 (x);
}

double
glibc_cos (double x)
{
  return glibc_cos_sse2 (x);
}
