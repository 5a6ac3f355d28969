// The plot window's platform side: a window of its own thread that shows the
// retained picture and repaints it whenever it is uncovered.
// Closing it closes only the window: the picture goes on being drawn.
#pragma once

#include "plateforme/pixels.h"

// How the window thread takes the picture: the part changed since it last
// asked (empty when nothing changed), or all of it, copied into copie.
struct prise_image {
    zone (*changements)(uint32_t (*copie)[LARGEUR]);
    void (*tout)(uint32_t (*copie)[LARGEUR]);
};

// Starts the window thread, which takes the picture through p, and tells
// whether a window is shown; waits at most 2 s for a display that does not
// answer. Called once, at start-up.
bool fenetre_ouvre(prise_image p);

// Wakes the window: the picture changed, or (fin) a command ended and the
// window is to show the picture now.
void fenetre_signale(bool fin);
