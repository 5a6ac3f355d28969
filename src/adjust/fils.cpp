// The worker pool. A task list is published under a generation number; each
// task is claimed by a compare-and-swap on one word holding the generation and
// the next task, so a thread that wakes late can never take a task of a later
// list. Workers spin a little between lists (a search hands out one list per
// iteration), then sleep until the next one.
#include "adjust/fils.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

ouvriers ouv;

namespace {

using tache_t = void (*)(int, int, void*);

constexpr uint64_t FERME = 0xffffffffu;  // task number of a list being replaced

struct pool {
    std::thread fils[MAXFILS];
    int nfils = 0;  // workers started
    std::mutex m;
    std::condition_variable cv;
    // Each on a cache line of its own: the workers spin on the generation
    // while the others take tasks and count them done.
    alignas(64) std::atomic<uint64_t> generation{0};
    alignas(64) std::atomic<uint64_t> prise{0};  // generation << 32 | next task
    alignas(64) std::atomic<int> faites{0};      // tasks of the current list done
    alignas(64) std::atomic<tache_t> tache{nullptr};
    std::atomic<void*> ctx{nullptr};
    std::atomic<int> nt{0};
    std::atomic<bool> fin{false};
    alignas(64) std::atomic<int> dormeurs{0};

    ~pool() {
        {
            std::lock_guard<std::mutex> l(m);
            fin = true;
            generation++;
        }
        cv.notify_all();
        for (int i = 0; i < nfils; i++) fils[i].join();
    }
};

inline void pause_cpu() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// One turn of a wait: a pause at first, then the processor is offered to
// another thread (one of ours held up by the system may be waiting for it).
inline void attend(int k) {
    if (k < 64)
        pause_cpu();
    else
        std::this_thread::yield();
}

// Takes and runs the tasks of list g until there are none left.
void travaille(pool& p, uint64_t g, int fil) {
    tache_t f = p.tache.load();
    void* c = p.ctx.load();
    uint64_t n = (uint64_t)p.nt.load();
    for (;;) {
        uint64_t v = p.prise.load();
        if ((v >> 32) != (g & FERME) || (v & FERME) >= n) return;
        if (!p.prise.compare_exchange_weak(v, v + 1)) continue;
        f((int)(v & FERME), fil, c);
        p.faites.fetch_add(1);
    }
}

void boucle(pool* p, int fil) {
    uint64_t vu = 0;
    for (;;) {
        auto debut = std::chrono::steady_clock::now();
        for (int k = 0; p->generation.load() == vu; k++) {
            attend(k);
            if ((k & 255) == 255 &&
                std::chrono::steady_clock::now() - debut > std::chrono::milliseconds(2))
                break;
        }
        if (p->generation.load() == vu) {
            std::unique_lock<std::mutex> l(p->m);
            p->dormeurs++;
            p->cv.wait(l, [&] { return p->generation.load() != vu || p->fin; });
            p->dormeurs--;
        }
        if (p->fin) return;
        vu = p->generation.load();
        if (fil < fils_nombre()) travaille(*p, vu, fil);
    }
}

// The pool, with a worker for every thread beyond the caller's.
pool& demarre() {
    static pool p;  // joined at exit
    int n = fils_nombre();
    for (; p.nfils < n - 1; p.nfils++) p.fils[p.nfils] = std::thread(boucle, &p, p.nfils + 1);
    return p;
}

}  // namespace

// The machine's count, asked once: the system reads it from a file each time.
static int machine() {
    static const int n = [] {
        unsigned c = std::thread::hardware_concurrency();
        return c < 1 ? 1 : c > MAXFILS ? MAXFILS : (int)c;
    }();
    return n;
}

int fils_nombre() {
    int l = ouv.limite;
    return l > 0 ? l : machine();
}

void fils_limite(int n) { ouv.limite = n < 0 ? 0 : n > MAXFILS ? MAXFILS : n; }

void fils_execute(int nt, tache_t tache, void* ctx) {
    if (nt > 1 && fils_nombre() > 1) {
        pool& p = demarre();
        ouv.partages++;
        uint64_t g = p.generation.load() + 1;
        p.prise.store((g & FERME) << 32 | FERME);  // late threads of the last list take nothing now
        p.tache.store(tache);
        p.ctx.store(ctx);
        p.nt.store(nt);
        p.faites.store(0);
        p.prise.store((g & FERME) << 32);
        p.generation.store(g);
        if (p.dormeurs.load() > 0) {
            { std::lock_guard<std::mutex> l(p.m); }
            p.cv.notify_all();
        }
        travaille(p, g, 0);
        for (int k = 0; p.faites.load() < nt; k++) attend(k);
        for (int i = 0; i < p.nfils + 1; i++) compte_travail(ouv.travaux[i]);
        return;
    }
    for (int i = 0; i < nt; i++) tache(i, 0, ctx);
    compte_travail(ouv.travaux[0]);
}
