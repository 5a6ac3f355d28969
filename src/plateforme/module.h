// The parts of the POSIX platform side that need large libraries (the window,
// the picture's fonts and PNG, line editing) are modules loaded on first use
// from the program's own folder, so that a session which never needs them
// never loads those libraries. Each module gives one table of functions.
#pragma once

#include <cstdio>

#include "plateforme/fenetre.h"
#include "plateforme/pixels.h"

// tavelo-x11.so: the window with Xlib, the names and the PNG with Cairo.
struct module_x11 {
    // The picture whose pixels the module draws into and encodes; *touche
    // tells that pixels were written behind the module's back (it clears it).
    void (*toile)(uint32_t (*pixels)[LARGEUR], bool* touche);
    bool (*fenetre_ouvre)(prise_image p);  // as in plateforme/fenetre.h
    void (*fenetre_signale)(bool fin);
    zone (*texte)(int x, int y, const char* texte);  // as rendu_texte
    int (*png)(FILE* f);                             // as rendu_png
};

// tavelo-libedit.so: console lines read with libedit.
struct module_libedit {
    // Makes the editor ready for the program named nom (its history file is
    // ~/.nom_history), whose lines hold at most maxligne bytes with their
    // line end and NUL; completion as given to console_complete. False when
    // no character set can carry the typed bytes: lines are then read plainly.
    bool (*prepare)(const char* nom, int maxligne,
                    char* (*completion)(const char* texte, bool points, int etat));
    const char* (*lire)();  // as console_lire
};

// The module's table, loaded once; null when the module, or a library that it
// needs, cannot be loaded: the program then goes on as if built without it.
const module_x11* charge_x11();
const module_libedit* charge_libedit();

// Inside tavelo-x11.so: the window (fenetre_x11.cpp) and the picture
// (rendu_cairo.cpp), gathered in its table by module_x11.cpp.
bool x11_fenetre_ouvre(prise_image p);
void x11_fenetre_signale(bool fin);
void rendu_cairo_toile(uint32_t (*pixels)[LARGEUR], bool* touche);
zone rendu_cairo_texte(int x, int y, const char* texte);
int rendu_cairo_png(FILE* f);

// Each module's entry. A program that holds a module's code (the tests) uses
// it as it is, without loading anything.
extern "C" const module_x11* tavelo_module_x11();
extern "C" const module_libedit* tavelo_module_libedit();
