// The console on POSIX systems: lines typed at a terminal are read with
// libedit, in tavelo-libedit.so, loaded only then; otherwise, or without it,
// the input loop reads standard input plainly.
#include <unistd.h>

#include "edition.h"
#include "plateforme/console.h"
#include "plateforme/module.h"

void console_prepare() {}  // POSIX streams carry bytes as they are

// What Tab completes, given by the program.
static char* (*completion)(const char* texte, bool points, int etat);

void console_complete(char* (*f)(const char* texte, bool points, int etat)) { completion = f; }

static char* complete(const char* texte, bool points, int etat) {
    return completion ? completion(texte, points, etat) : nullptr;
}

static const module_libedit* editeur;

int console_editee() {
    static int editee = -1;
    if (editee < 0) {
        editee = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
        if (editee) {
            editeur = charge_libedit();
            editee = editeur &&
                     editeur->prepare(ancienne ? "tavelo-ancien" : "tavelo", MAXLIGNE, complete);
        }
    }
    return editee;
}

const char* console_lire() { return console_editee() ? editeur->lire() : nullptr; }
