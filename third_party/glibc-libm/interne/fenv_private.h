/* glibc forces round-to-nearest inside these functions; tavelo never leaves it, so there
   is nothing to set or restore. */
#ifndef TAVELO_GLIBC_FENV_PRIVATE_H
#define TAVELO_GLIBC_FENV_PRIVATE_H
#include "math_private.h"
#define SET_RESTORE_ROUND(RM) ((void) 0)
#define SET_RESTORE_ROUND_53BIT(RM) ((void) 0)
#endif
