// The searches' worker threads: created once, at the first task list that is
// worth sharing, they evaluate trials only; the calling thread compares the
// results, prints and draws.
#pragma once

#include <atomic>

#include "adjust/ecart.h"

constexpr int MAXFILS = 64;             // threads that evaluate, the calling one included
constexpr int MAXTACHES = 4 * MAXFILS;  // tasks of one list

// Threads that evaluate trials: the machine's count (at most MAXFILS), or the
// count set by fils_limite.
int fils_nombre();

// For tests: n threads from now on (1: the calling thread alone); 0 puts back
// the machine's count.
void fils_limite(int n);

// Runs tache(i, fil, ctx) for every i from 0 to nt-1 (nt at most MAXTACHES),
// on the workers and on the calling thread, and returns when all are done.
// fil (0 .. fils_nombre()-1, 0 for the caller) names the thread's scratch
// ouv.travaux[fil]; the evaluations counted there are folded in on return.
void fils_execute(int nt, void (*tache)(int i, int fil, void* ctx), void* ctx);

// The threads' scratch and settings.
struct ouvriers {
    travail travaux[MAXFILS];  // thread fil's is travaux[fil], the caller's travaux[0]
    long partages;             // task lists run on more than one thread since start-up
    std::atomic<int> limite;   // set by fils_limite, 0: the machine's count
};
extern ouvriers ouv;
