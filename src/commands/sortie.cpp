#include "commands/sortie.h"

#include <cstdarg>

sorties sortie;

void journal(const char* fmt, ...) {
    if (!sortie.out) return;
    va_list ap;
    va_start(ap, fmt);
    vfprintf(sortie.out, fmt, ap);
    va_end(ap);
    fflush(sortie.out);
}

void affiche(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // The journal first, flushed: a result on the screen is one already kept,
    // whatever ends the process next.
    if (sortie.out) {
        va_list aq;
        va_copy(aq, ap);
        vfprintf(sortie.out, fmt, aq);
        va_end(aq);
        fflush(sortie.out);
    }
    vprintf(fmt, ap);
    va_end(ap);
}

void journal_octets(const char* p, long n) {
    if (!sortie.out || n <= 0) return;
    fwrite(p, 1, (size_t)n, sortie.out);
    fflush(sortie.out);
}

void ferme_journal() {
    if (sortie.out) fclose(sortie.out);
    sortie.out = nullptr;
}
