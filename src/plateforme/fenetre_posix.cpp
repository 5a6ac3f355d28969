// The plot window on POSIX systems is X11's, in tavelo-x11.so: loaded only
// when there is a display to show it on.
#include <cstdlib>

#include "plateforme/fenetre.h"
#include "plateforme/module.h"

static const module_x11* fenetre;  // once a display was asked for

bool fenetre_ouvre(prise_image p) {
    // Xlib finds its display in DISPLAY: without one there is no window to be had.
    const char* d = getenv("DISPLAY");
    if (!d || !*d) return false;
    if (!fenetre) fenetre = charge_x11();
    return fenetre && fenetre->fenetre_ouvre(p);
}

void fenetre_signale(bool fin) {
    if (fenetre) fenetre->fenetre_signale(fin);
}
