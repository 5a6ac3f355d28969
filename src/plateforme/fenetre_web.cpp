// The plot window of the web build is the page's canvas. The page's thread
// never waits on the program: it only looks, at most every 40 ms, whether a
// change waits in tavelo_copie's pixels (tavelo_image), paints it and says so
// (tavelo_peinte). With threads, a window thread of its own takes the changes
// from the picture, whose lock it may wait for; in one thread there is no one
// to wait for, and the page's look takes them itself. Under node there is no
// window.
#include <emscripten.h>

#include <atomic>

#include "plateforme/fenetre.h"
#include "plateforme/web.h"

#ifdef __EMSCRIPTEN_PTHREADS__
#include <emscripten/threading.h>
#include <pthread.h>

#include <cmath>
#endif

static prise_image prise;
static bool ouverte;
static std::atomic<int> signale{0};       // changed since the last take
static std::atomic<int> pret{0};          // 1: a change waits in copie for the page
static int zone_page[4];                  // that change: x0, y0, x1, y1
static uint32_t copie[HAUTEUR][LARGEUR];  // what the page paints from

// Takes what changed into copie and publishes it; pret is 0.
static void prend() {
    signale.store(0);
    zone c = prise.changements(copie);
    if (c.x0 >= c.x1 || c.y0 >= c.y1) return;
    zone_page[0] = c.x0, zone_page[1] = c.y0, zone_page[2] = c.x1, zone_page[3] = c.y1;
    pret.store(1);
}

#ifdef __EMSCRIPTEN_PTHREADS__
// The window thread: a change, once the page has painted the last one.
static void* fenetre_fil(void*) {
    for (;;) {
        while (signale.load() == 0) emscripten_futex_wait(&signale, 0, INFINITY);
        while (pret.load() == 1) emscripten_futex_wait(&pret, 1, INFINITY);
        prend();
    }
    return nullptr;
}
#endif

bool fenetre_ouvre(prise_image p) {
    if (web_node()) return false;
    prise = p;
    ouverte = true;
    signale.store(1);
#ifdef __EMSCRIPTEN_PTHREADS__
    pthread_t t;
    if (pthread_create(&t, nullptr, fenetre_fil, nullptr) != 0) return ouverte = false;
    pthread_detach(t);
#endif
    return true;
}

void fenetre_signale(bool) {
    if (!ouverte) return;
    signale.store(1);
#ifdef __EMSCRIPTEN_PTHREADS__
    emscripten_futex_wake(&signale, 1);
#endif
}

extern "C" {
EMSCRIPTEN_KEEPALIVE uint32_t* tavelo_copie() { return &copie[0][0]; }
EMSCRIPTEN_KEEPALIVE int* tavelo_zone() { return zone_page; }

// 1 when a change waits in tavelo_copie's pixels, in tavelo_zone's box.
EMSCRIPTEN_KEEPALIVE int tavelo_image() {
    if (!ouverte) return 0;
#ifndef __EMSCRIPTEN_PTHREADS__
    if (!pret.load() && signale.load()) prend();
#endif
    return pret.load();
}

// The page has painted the change: the next one may be taken.
EMSCRIPTEN_KEEPALIVE void tavelo_peinte() {
    pret.store(0);
#ifdef __EMSCRIPTEN_PTHREADS__
    emscripten_futex_wake(&pret, 1);
#endif
}
}
