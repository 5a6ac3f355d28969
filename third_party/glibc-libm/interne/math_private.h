/* The few glibc-internal names that the sources of atan, sin and cos use. */
#ifndef TAVELO_GLIBC_MATH_PRIVATE_H
#define TAVELO_GLIBC_MATH_PRIVATE_H
#include <errno.h>
#define attribute_hidden
#define __set_errno(e) (errno = (e))
#ifndef __always_inline
#define __always_inline __inline __attribute__ ((__always_inline__))
#endif
#endif
