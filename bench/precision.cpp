// PRECISION on the largest network the tables allow: 100 unknown points and
// 300 observations, linearised at the true positions. Beside it, the normal
// equations' factorisation and inverse, dense and sparse, which chose the
// dense one.
#include "moindres/precision.h"

#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <Eigen/Sparse>
#include <cstdio>
#include <sstream>
#include <vector>

#include "adjust/resoudre.h"
#include "commands/rapports.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "moindres/lineaire.h"
#include "moindres/normales.h"
#include "reseau.h"
#include "commands/remise.h"

namespace {

// The network loaded, its unknown points numbered as a resolution numbers
// them and put where they really are; 0 when PRECISION would refuse it.
int charge_precision() {
    options_reseau o;
    o.inconnus = 100;
    o.observations = 300;
    o.connus = 32;
    o.graine = 11;
    std::string s = reseau(o);
    remise_a_zero();
    {
        muet m;
        execute(s);
        init_resoudre();
    }
    std::istringstream in(s);
    std::string l;
    int k = 0;
    while (std::getline(in, l)) {
        char nom[MAXNOM + 1];
        double x, y;
        if (sscanf(l.c_str(), "# %31s %lf %lf", nom, &x, &y) != 3) continue;
        int i = cherchepoint(nom);
        tab.tp[i].x = x;
        tab.tp[i].y = y;
        tab.tp[i].ninc = k;
        res.estim[k++] = coordpoint(i);
    }
    res.npt = k;
    static resultat_precision r;
    calcule_precision(&r);
    return r.etat == PRECISION_FAITE && r.u == 200 && r.n == 300;
}

void bm_precision(benchmark::State& st) {
    if (!charge_precision()) {
        st.SkipWithError("network not determined");
        return;
    }
    static resultat_precision r;
    for (auto _ : st) calcule_precision(&r);
    st.counters["inconnues"] = r.u;
    st.counters["observations"] = r.n;
}

// The whole command: its lines (to /dev/null) and its ellipses.
void bm_precision_commande(benchmark::State& st) {
    if (!charge_precision()) {
        st.SkipWithError("network not determined");
        return;
    }
    muet m;
    for (auto _ : st) cmd_precision(commande{});
}

// The normal matrix of the network, for the two factorisations.
Eigen::MatrixXd normale() {
    static modele_lin m;
    static coord t[MAXPOINTS];
    for (int i = 0; i < tab.np; i++)
        if (tab.tp[i].ninc >= 0) t[tab.tp[i].ninc] = coordpoint(i);
    lineariser(t, &m);
    int u = 2 * res.npt;
    Eigen::MatrixXd n(u, u);
    Eigen::VectorXd b(u);
    normale_pleine(m, u, n.data(), b.data());
    return n;
}

void bm_inverse_dense(benchmark::State& st) {
    if (!charge_precision()) return st.SkipWithError("network not determined");
    Eigen::MatrixXd N = normale();
    int u = (int)N.rows();
    for (auto _ : st) {
        Eigen::LDLT<Eigen::MatrixXd> f(N);
        Eigen::MatrixXd Q = f.solve(Eigen::MatrixXd::Identity(u, u));
        benchmark::DoNotOptimize(Q.data());
    }
}

void bm_inverse_creuse(benchmark::State& st) {
    if (!charge_precision()) return st.SkipWithError("network not determined");
    Eigen::MatrixXd N = normale();
    int u = (int)N.rows();
    Eigen::SparseMatrix<double> S = N.sparseView();
    st.counters["remplissage"] = (double)S.nonZeros() / (u * u);
    for (auto _ : st) {
        Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> f(S);
        Eigen::MatrixXd Q = f.solve(Eigen::MatrixXd::Identity(u, u));
        benchmark::DoNotOptimize(Q.data());
    }
}

}  // namespace

BENCHMARK(bm_precision)->Name("precision/100x300")->Unit(benchmark::kMillisecond);
BENCHMARK(bm_precision_commande)->Name("precision/100x300/commande")->Unit(benchmark::kMillisecond);
BENCHMARK(bm_inverse_dense)->Name("precision/inverse/dense")->Unit(benchmark::kMillisecond);
BENCHMARK(bm_inverse_creuse)->Name("precision/inverse/creuse")->Unit(benchmark::kMillisecond);
