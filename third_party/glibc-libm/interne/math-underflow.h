/* glibc raises the underflow flag for subnormal results here; tavelo reads no flags, and
   the value returned is the same either way. */
#ifndef TAVELO_GLIBC_MATH_UNDERFLOW_H
#define TAVELO_GLIBC_MATH_UNDERFLOW_H
#define math_check_force_underflow(x) ((void) 0)
#define math_check_force_underflow_nonneg(x) ((void) 0)
#endif
