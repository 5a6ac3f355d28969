// The console of the web build. Under node, standard input is read plainly, as
// from a pipe. In the page, the page is the terminal: each typed line waits in
// the page until the program asks for it. With threads the program's thread
// sleeps on a futex that the page wakes once it has put the line in the
// shared memory; in one thread the read gives the page its turn (Asyncify).
#include <emscripten.h>
#include <sys/stat.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>

#include "plateforme/console.h"
#include "plateforme/web.h"

#ifdef __EMSCRIPTEN_PTHREADS__
#include <emscripten/threading.h>
#include <pthread.h>
#endif

int web_node() {
    static const int n = EM_ASM_INT({ return typeof process == "object" && !!process.versions && !!process.versions.node ? 1 : 0; });
    return n;
}

// Typed lines, their line ends included, as the page puts them: n bytes, -1
// while the page has none for the program, -2 at the end of the console input.
constexpr int MAXTAPE = 1 << 18;
static char tape[MAXTAPE + 1];
static std::atomic<int> tape_n{-1};
static std::atomic<int> attend{0};    // 1 while the program waits for a line
static std::atomic<int> demandes{0};  // lines asked for: each one ends a command

#ifdef __EMSCRIPTEN_PTHREADS__
// In a page with threads every write of the program is carried out by the
// page's thread, a round trip each: standard output is kept in a buffer,
// written out every 40 ms while a command runs and before each line is read.
static char tampon[1 << 16];
static void* vidange(void*) {
    for (;;) {
        while (attend.load() == 1) emscripten_futex_wait(&attend, 1, INFINITY);
        emscripten_futex_wait(&attend, 0, 40);
        fflush(stdout);
    }
    return nullptr;
}
#endif

void console_prepare() {
    // emscripten's file mode mask starts at 0777, which would give every file
    // written mode 0000: under node the process's own mask, in a page the usual one.
    int masque = web_node() ? EM_ASM_INT({ return process.umask(); }) : 022;
    umask((mode_t)masque);
#ifdef __EMSCRIPTEN_PTHREADS__
    pthread_t t;
    if (!web_node() && setvbuf(stdout, tampon, _IOFBF, sizeof tampon) == 0) {
        if (pthread_create(&t, nullptr, vidange, nullptr) == 0)
            pthread_detach(t);
        else
            setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);  // nothing to write it out: lines then
    }
#endif
}

void console_complete(char* (*)(const char*, bool, int)) {}

int console_editee() { return web_node() ? 0 : 1; }

extern "C" {
EMSCRIPTEN_KEEPALIVE char* tavelo_tape() { return tape; }
EMSCRIPTEN_KEEPALIVE int* tavelo_tape_n() { return (int*)&tape_n; }
EMSCRIPTEN_KEEPALIVE int tavelo_tape_max() { return MAXTAPE; }
EMSCRIPTEN_KEEPALIVE int tavelo_attend() { return attend.load(); }
EMSCRIPTEN_KEEPALIVE int tavelo_demandes() { return demandes.load(); }
}

#ifndef __EMSCRIPTEN_PTHREADS__
// One thread: the program gives the page its turn until a line is there.
EM_ASYNC_JS(void, attend_ligne, (), { await Module["tavelo_attend_ligne"](); });
#endif

// The lines that the page put, one at a time: the page puts every line that
// waits in one go, each with its line end.
const char* console_lire() {
    static char ligne[MAXTAPE + 1];
    static int lu = 0;  // bytes of tape already given
    demandes.fetch_add(1);
    int n = tape_n.load();
    if (n < 0 || lu >= n) {
        if (n >= 0) tape_n.store(-1);  // all given: the page may put the next ones
        lu = 0;
        fflush(stdout);
        attend.store(1);
        for (;;) {
            n = tape_n.load();
            if (n != -1) break;
#ifdef __EMSCRIPTEN_PTHREADS__
            emscripten_futex_wait(&tape_n, (uint32_t)-1, INFINITY);
#else
            attend_ligne();
#endif
        }
        attend.store(0);
#ifdef __EMSCRIPTEN_PTHREADS__
        emscripten_futex_wake(&attend, 1);
#endif
        if (n == -2) return nullptr;
        if (n > MAXTAPE) n = MAXTAPE;
    }
    int k = 0;
    while (lu < n) {
        char c = tape[lu++];
        ligne[k++] = c;
        if (c == '\n') break;
    }
    ligne[k] = 0;
    return ligne;
}
