/* No public aliases: the functions keep their variant names and tavelo calls them by those. */
#ifndef TAVELO_GLIBC_LIBM_ALIAS_DOUBLE_H
#define TAVELO_GLIBC_LIBM_ALIAS_DOUBLE_H
#define libm_alias_double(from, to)
#endif
