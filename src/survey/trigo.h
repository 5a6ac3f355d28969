// atan, sin and cos for the engine, radians.  glibc's own code, built into both editions
// on every platform: a Windows build then gives the bits of the Linux build, where the
// system's libm would differ in the last bit now and then and send a search down another
// path.
#pragma once

#include "glibc_trigo.h"

inline double arctan(double x) { return glibc_atan(x); }
inline double sinus(double x) { return glibc_sin(x); }
inline double cosinus(double x) { return glibc_cos(x); }
