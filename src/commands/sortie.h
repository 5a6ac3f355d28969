// Where results go: the console (standard output) and the journal.
#pragma once

#include <cstdio>

// The journal: every line read and the results shown, or none.
struct sorties {
    FILE* out;
};
extern sorties sortie;

// printf to the journal only (when open), flushed at once.
void journal(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// printf to standard output and, when open, to the journal.
void affiche(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The bytes [p, p + n) to the journal as they are, flushed (a line as read).
void journal_octets(const char* p, long n);

// The journal closed; results go to the console alone.
void ferme_journal();
