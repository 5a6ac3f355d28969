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

travail travaux[MAXFILS];
long nb_partages = 0;

namespace {

using tache_t = void (*)(int, int, void*);

constexpr uint64_t FERME = 0xffffffffu;  // task number of a list being replaced

struct pool {
    std::thread fils[MAXFILS];
    int nfils = 0;  // workers started
    std::mutex m;
    std::condition_variable cv;
    std::atomic<uint64_t> generation{0};
    std::atomic<uint64_t> prise{0};  // generation << 32 | next task
    std::atomic<tache_t> tache{nullptr};
    std::atomic<void*> ctx{nullptr};
    std::atomic<int> nt{0};
    std::atomic<int> faites{0};  // tasks of the current list done
    std::atomic<int> dormeurs{0};
    std::atomic<bool> fin{false};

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

pool* le_pool = nullptr;
int limite = 0;

inline void pause_cpu() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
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
            pause_cpu();
            if ((k & 1023) == 1023 &&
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
        travaille(*p, vu, fil);
    }
}

pool& demarre() {
    if (!le_pool) {
        static pool p;  // joined at exit
        int n = fils_nombre();
        for (int i = 1; i < n; i++) p.fils[i - 1] = std::thread(boucle, &p, i);
        p.nfils = n - 1;
        le_pool = &p;
    }
    return *le_pool;
}

}  // namespace

int fils_nombre() {
    if (limite > 0) return limite;
    unsigned n = std::thread::hardware_concurrency();
    if (n < 1) n = 1;
    if (n > MAXFILS) n = MAXFILS;
    return (int)n;
}

void fils_limite(int n) { limite = n < 0 ? 0 : n > MAXFILS ? MAXFILS : n; }

void fils_execute(int nt, tache_t tache, void* ctx) {
    if (nt > 1 && fils_nombre() > 1 && (!le_pool || le_pool->nfils > 0)) {
        pool& p = demarre();
        nb_partages++;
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
        while (p.faites.load() < nt) pause_cpu();
        for (int i = 0; i <= p.nfils; i++) compte_travail(travaux[i]);
        return;
    }
    for (int i = 0; i < nt; i++) tache(i, 0, ctx);
    compte_travail(travaux[0]);
}
