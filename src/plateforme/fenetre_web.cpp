// The plot window of the web build is the page's canvas. The program only
// raises a flag; the page, at most every 40 ms, takes what changed
// (tavelo_image, from the page's thread) and paints it. Under node there is
// no window.
#include <emscripten.h>

#include <atomic>

#include "plateforme/fenetre.h"
#include "plateforme/web.h"

static prise_image prise;
static bool ouverte;
static std::atomic<int> signale{0};      // changed since the page last took it
static uint32_t copie[HAUTEUR][LARGEUR];  // what the page paints from

bool fenetre_ouvre(prise_image p) {
    if (web_node()) return false;
    prise = p;
    ouverte = true;
    signale.store(1);
    return true;
}

void fenetre_signale(bool) {
    if (ouverte) signale.store(1);
}

extern "C" {
EMSCRIPTEN_KEEPALIVE uint32_t* tavelo_copie() { return &copie[0][0]; }

// The part changed since the last call, copied into tavelo_copie's pixels, in
// z (x0, y0, x1, y1); 0 when nothing changed.
EMSCRIPTEN_KEEPALIVE int tavelo_image(int* z) {
    if (!ouverte || !signale.exchange(0)) return 0;
    zone c = prise.changements(copie);
    z[0] = c.x0, z[1] = c.y0, z[2] = c.x1, z[3] = c.y1;
    return c.x0 < c.x1 ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tavelo_image_toute() {
    if (ouverte) prise.tout(copie);
}
}
