// NIVELER on the largest levelling network the tables allow: 300 points, 3
// of them with a given height, and 300 height differences, the unknown
// heights in one block of the normal equations: the whole command, its lines
// to /dev/null.
#include "moindres/niveler.h"

#include <benchmark/benchmark.h>

#include <string>

#include "commands/remise.h"
#include "reseau.h"

namespace {

// Points N0 .. N(donnes - 1) have a given height, each tied by one difference
// to the others, which a random tree joins: the unknown heights are one block.
std::string nivellement(int points, int donnes, uint64_t graine) {
    alea a{graine};
    std::vector<double> h(points);
    for (double& z : h) z = 100 + 50 * a.uniforme();
    std::string s;
    char l[120];
    for (int k = 0; k < donnes; k++) {
        snprintf(l, sizeof l, "Z(N%d)=%.4f\n", k, h[k]);
        s += l;
    }
    auto difference = [&](int i, int j) {
        snprintf(l, sizeof l, "DH(N%d,N%d)=%.5f~0.002\n", i, j, h[j] - h[i] + 0.002 * a.normale());
        s += l;
    };
    for (int k = donnes + 1; k < points; k++) difference(donnes + a.entier(k - donnes), k);
    for (int k = 0; k < donnes; k++) difference(k, donnes + a.entier(points - donnes));
    difference(donnes, points - 1);
    return s;
}

// The network loaded; 0 when NIVELER would not solve it in one block of 297.
int charge_nivellement() {
    remise_a_zero();
    {
        muet m;
        execute(nivellement(MAXDH, 3, 5));
    }
    static resultat_nivellement r;
    calcule_nivellement(&r);
    return r.etat == NIVELLEMENT_FAIT && r.u == 297 && r.n == MAXDH;
}

void bm_niveler_commande(benchmark::State& st) {
    if (!charge_nivellement()) return st.SkipWithError("network not adjusted");
    static double z[MAXPOINTS];
    for (int i = 0; i < tab.np; i++) z[i] = tab.tp[i].z;
    muet m;
    for (auto _ : st) {
        for (int i = 0; i < tab.np; i++) tab.tp[i].z = z[i];  // the heights as typed again
        cmd_niveler(commande{});
    }
}

}  // namespace

BENCHMARK(bm_niveler_commande)->Name("niveler/300x300/commande")->Unit(benchmark::kMillisecond);
