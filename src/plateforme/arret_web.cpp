// Ctrl-C of the web build: the page's Stop button calls tavelo_arret, from the
// page's thread, on the memory that the program's threads share. Under node
// SIGINT keeps its default action (a one-thread program never sees a handler run).
#include <emscripten.h>

#include "plateforme/arret.h"

static int (*recoit)();  // what the program makes of the key

void arret_installe(int (*f)()) { recoit = f; }

extern "C" EMSCRIPTEN_KEEPALIVE int tavelo_arret() { return recoit ? recoit() : 0; }
