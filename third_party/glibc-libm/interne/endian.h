/* Word order of a double on the x86-64 targets we build for (glibc's include/endian.h). */
#ifndef TAVELO_GLIBC_ENDIAN_H
#define TAVELO_GLIBC_ENDIAN_H
#define LITTLE_ENDI 1
#define HIGH_HALF 1
#define LOW_HALF 0
#endif
