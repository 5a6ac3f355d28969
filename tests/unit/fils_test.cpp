// The worker pool: every task of every list runs exactly once, on a thread
// slot in range, and a list is done when fils_execute returns, even when lists
// follow one another faster than the workers wake.
#include "adjust/fils.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

struct liste {
    std::atomic<int> numero;   // which list the tasks belong to
    std::atomic<int> attendu;  // -1 once the list is done
    int nt;
    std::atomic<int> fois[MAXTACHES];  // runs of each task
    std::atomic<int> autre;            // tasks run while the list was not under way
    std::atomic<int> hors;             // thread slots out of range
};

void tache(int i, int fil, void* ctx) {
    liste& l = *(liste*)ctx;
    if (l.numero != l.attendu) l.autre++;
    if (fil < 0 || fil >= fils_nombre()) l.hors++;
    l.fois[i]++;
}

// Each task of l ran once, none beyond nt, none late.
void verifie(const liste& l) {
    int une = 0, jamais = 0;
    for (int i = 0; i < MAXTACHES; i++) {
        if (l.fois[i] == 1) une++;
        if (l.fois[i] == 0) jamais++;
    }
    ASSERT_EQ(une, l.nt) << "list " << l.numero;
    ASSERT_EQ(jamais, MAXTACHES - l.nt) << "list " << l.numero;
    ASSERT_EQ(l.autre, 0) << "list " << l.numero;
    ASSERT_EQ(l.hors, 0) << "list " << l.numero;
}

// Two lists in turn: a task of list k run late would show in list k's counts
// when they are checked again before list k + 2 reuses them.
liste listes[2];

TEST(Fils, EveryTaskOfEveryListRunsOnce) {
    for (int n : {0, 1, 3}) {
        fils_limite(n);
        SCOPED_TRACE(fils_nombre());
        for (liste& l : listes) l.nt = -1;
        for (int k = 0; k < 3000; k++) {
            liste& l = listes[k & 1];
            if (l.nt >= 0) verifie(l);
            l.numero = k;
            l.attendu = k;
            l.nt = 1 + (k * 37) % MAXTACHES;
            l.autre = l.hors = 0;
            for (auto& f : l.fois) f = 0;
            fils_execute(l.nt, tache, &l);
            l.attendu = -1;
            verifie(l);
        }
        verifie(listes[0]);
        verifie(listes[1]);
    }
    fils_limite(0);
}

TEST(Fils, ThreadCountIsTheMachinesUnlessLimited) {
    fils_limite(0);
    int machine = fils_nombre();
    EXPECT_GE(machine, 1);
    EXPECT_LE(machine, MAXFILS);
    fils_limite(1);
    EXPECT_EQ(fils_nombre(), 1);
    fils_limite(MAXFILS + 5);
    EXPECT_EQ(fils_nombre(), MAXFILS);
    fils_limite(0);
    EXPECT_EQ(fils_nombre(), machine);
}

}  // namespace
