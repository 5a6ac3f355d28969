// The C library's strtod, mended where C libraries part: every text it
// converts reads as the library reads it (decimal, hexadecimal, INF, NAN,
// overflow and underflow), only the text with no number in it is fixed.
#include "plateforme/nombre.h"

#include <cstdlib>

double lit_nombre(const char* t, char** fin) {
    char* e;
    double v = strtod(t, &e);
    if (fin) *fin = e;
    return e == t ? 0.0 : v;
}
