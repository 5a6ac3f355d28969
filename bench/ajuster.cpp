// Benchmarks of AJUSTER on the generated networks: the whole command from its
// own starting positions, and the iteration alone, started from the true
// positions, with dense and with sparse normal equations.
#include "moindres/ajuster.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "adjust/resoudre.h"
#include "commands/rapports.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "moindres/lineaire.h"
#include "moindres/normales.h"
#include "reseau.h"
#include "survey/tables.h"
#include "commands/remise.h"

namespace {

// A network of the benchmarks of the searches (32 known points, seed 7),
// loaded once, with the true positions of its unknown points.
struct charge_t {
    point p[MAXPOINTS];
    int np;
    donnee d[MAXDONNEES];
    int nd;
    coord vrai[MAXPOINTS];  // by ninc, as the command numbers them
};

const charge_t& reseau_charge(int inconnus) {
    static std::map<int, std::unique_ptr<charge_t>> faits;
    std::unique_ptr<charge_t>& c = faits[inconnus];
    if (c) return *c;
    options_reseau o;
    o.inconnus = inconnus;
    o.observations = MAXDONNEES;
    o.connus = 32;
    o.graine = 7;
    remise_a_zero();
    std::string texte = reseau(o);
    {
        muet m;
        execute(texte);
    }
    c = std::make_unique<charge_t>();
    numerote_inconnus();
    memcpy(c->p, tab.tp, sizeof tab.tp);
    c->np = tab.np;
    memcpy(c->d, tab.td, sizeof tab.td);
    c->nd = tab.nd;
    // "# P12 x y": the true places, in the order the points were named.
    for (size_t at = texte.find("\n# P"); at != std::string::npos;
         at = texte.find("\n# P", at + 1)) {
        char nom[32];
        double x, y;
        if (sscanf(texte.c_str() + at + 3, "%31s %lf %lf", nom, &x, &y) != 3) continue;
        int i = cherchepoint(nom);
        if (i >= 0 && c->p[i].ninc >= 0) c->vrai[c->p[i].ninc] = coord{x, y, 0};
    }
    return *c;
}

void remet(const charge_t& c) {
    memcpy(tab.tp, c.p, sizeof tab.tp);
    tab.np = c.np;
    memcpy(tab.td, c.d, sizeof tab.td);
    tab.nd = c.nd;
}

// The whole command: numbering, starting positions, iteration, results.
void bm_ajuster(benchmark::State& st, int inconnus) {
    const charge_t& c = reseau_charge(inconnus);
    muet m;
    for (auto _ : st) {
        st.PauseTiming();
        remet(c);
        for (int i = 0; i < tab.np; i++) tab.tp[i].ninc = -1;
        st.ResumeTiming();
        cmd_ajuster(commande{});
    }
    int calcules = 0;
    for (int i = 0; i < tab.np; i++) calcules += tab.tp[i].ninc >= 0 && connu(coordpoint(i));
    st.counters["calcules"] = calcules;
    st.counters["objectif"] = objectif(res.estim);
}

// The iteration alone from the true positions: 0 dense, 1 sparse.
void bm_iteration(benchmark::State& st, int inconnus, int creux) {
    const charge_t& c = reseau_charge(inconnus);
    static coord t[MAXPOINTS];
    int it = 0, fin = 0;
    double obj = 0;
    remet(c);
    normales_reg.creuses = creux;
    for (auto _ : st) {
        memcpy(t, c.vrai, sizeof(coord) * inconnus);
        fin = ajustement(t, inconnus, MAXITERATIONS, &it, &obj);
    }
    normales_reg.creuses = -1;
    st.counters["iterations"] = it;
    st.counters["converge"] = fin == CONVERGE;
    st.counters["objectif"] = obj;
}

const int tailles[] = {20, 50, 100};

int enregistre() {
    for (int n : tailles) {
        std::string t = std::to_string(n) + "x300";
        benchmark::RegisterBenchmark(("ajuster/" + t).c_str(), bm_ajuster, n)
            ->Unit(benchmark::kMillisecond);
        for (int creux : {0, 1})
            benchmark::RegisterBenchmark(
                ("ajuster_iteration/" + t + (creux ? "/creuse" : "/dense")).c_str(), bm_iteration,
                n, creux)
                ->Unit(benchmark::kMillisecond);
    }
    return 0;
}

const int enregistres = enregistre();

}  // namespace
