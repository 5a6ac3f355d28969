// Benchmarks: the misfit on a full observation table, RESOUDRE with each of
// the six algorithms on generated networks, and a whole survey session. The
// searches run three ways side by side: plain, on the whole misfit, on
// the incremental one with one thread, and with every core; a table of the
// times, their ratios and the cost of a trial closes the run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "adjust/ecart.h"
#include "adjust/evaluateur.h"
#include "adjust/fils.h"
#include "adjust/resoudre.h"
#include "commands/rapports.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "reseau.h"
#include "survey/tables.h"
#include "commands/remise.h"

namespace {

void remise() {
    remise_a_zero();
}

// The tables of a loaded network, put back before each resolution.
struct cliche {
    point p[MAXPOINTS];
    int np;
    donnee d[MAXDONNEES];
    int nd;
};

// PA's networks: free stations, each unknown point sighting known points only
// (Gauss-Newton from the centre cannot start between unknown points that all
// stand in one place).
const cliche& charge(int inconnus, int observations, bool vers_connus = false) {
    static std::map<std::tuple<int, int, bool>, std::unique_ptr<cliche>> faits;
    std::unique_ptr<cliche>& c = faits[{inconnus, observations, vers_connus}];
    if (!c) {
        options_reseau o;
        o.inconnus = inconnus;
        o.observations = observations;
        o.vers_connus = vers_connus;
        o.connus = 32;  // a densification: the searches from the centre can settle
        o.graine = 7;
        remise();
        {
            muet m;
            execute(reseau(o));
        }
        c = std::make_unique<cliche>();
        memcpy(c->p, tab.tp, sizeof tab.tp);
        c->np = tab.np;
        memcpy(c->d, tab.td, sizeof tab.td);
        c->nd = tab.nd;
    }
    return *c;
}

void remet(const cliche& c) {
    remise();
    memcpy(tab.tp, c.p, sizeof tab.tp);
    tab.np = c.np;
    memcpy(tab.td, c.d, sizeof tab.td);
    tab.nd = c.nd;
}

struct algorithme {
    const char* nom;
    const char* algo;
    int varsim;
    double vitessedg;  // DG's first speed: the default (dmoy) throws it far off
    bool recherche;    // evaluates the misfit, so runs both ways
};

const algorithme algorithmes[] = {
    {"SIMULT", "SIMULT", 0, 0, true}, {"SIMULT-VARSIM", "SIMULT", 1, 0, true},
    {"2", "2", 0, 0, true},           {"EXP", "EXP", 0, 0, true},
    {"DG", "DG", 0, 1e-7, true},      {"PA", "PA", 0, 0, false},
    {"29", "29", 0, 0, false},
};

void regle(const algorithme& a) {
    snprintf(reg.algo, MAXALGO, "%s", a.algo);
    reg.flag_varsimul = a.varsim;
    reg.vitessedg = a.vitessedg;
}

// How the searches evaluate their trials.
enum facon { PLEIN, UN_FIL, TOUS_FILS };
const char* const suffixes[] = {"/plein", "/1fil", "/tous"};

int fils_tous = 0;  // --fils=N: N threads for "every core" instead of the machine's count

void regle_facon(facon f) {
    rech.ev = f == PLEIN ? &evaluateur_plein : &evaluateur_incr;
    fils_limite(f == UN_FIL ? 1 : fils_tous);
}

// One resolution of every unknown point per iteration, from the same tables.
void bm_resoudre(benchmark::State& st, const algorithme* a, int inconnus, int observations,
                 facon f) {
    const cliche& c = charge(inconnus, observations, strcmp(a->algo, "PA") == 0);
    long e0 = evs.essais, t0 = evs.termes;
    double fin = 0;
    {
        muet m;
        for (auto _ : st) {
            st.PauseTiming();
            remet(c);
            regle(*a);
            regle_facon(f);
            st.ResumeTiming();
            resoudre(0);
            st.PauseTiming();
            fin = ecart(res.estim);
            st.ResumeTiming();
        }
        rech.ev = &evaluateur_incr;
        fils_limite(fils_tous);
    }
    long essais = evs.essais - e0;
    st.counters["ecart"] = fin;
    if (essais > 0) {
        st.counters["essais"] =
            benchmark::Counter((double)essais, benchmark::Counter::kAvgIterations);
        st.counters["termes/essai"] = (double)(evs.termes - t0) / (double)essais;
    }
}

// The misfit of a full table.
void bm_ecart(benchmark::State& st) {
    remet(charge(50, MAXDONNEES));
    {
        muet m;
        snprintf(reg.algo, MAXALGO, "%s", "29");
        resoudre(0);
    }
    for (auto _ : st) benchmark::DoNotOptimize(ecart(res.estim));
    st.counters["observations"] = tab.nd;
}

// The four positions of one point (SIMULT's successive trials), from the kept estimate.
void bm_base_essais(benchmark::State& st) {
    remet(charge(50, MAXDONNEES));
    {
        muet m;
        snprintf(reg.algo, MAXALGO, "%s", "29");
        resoudre(0);
    }
    base_depart(ouv.travaux[0]);
    int k = 0;
    for (auto _ : st) {
        int p = k++ % res.npt;
        coord pos[4];
        double e[4];
        for (int j = 0; j < 4; j++)
            pos[j] =
                coord{res.estim[p].x + (j & 1 ? 0.01 : -0.01), res.estim[p].y + (j & 2 ? 0.01 : -0.01), 0};
        base_essais(evs.base, p, pos, 4, e, ouv.travaux[0]);
        benchmark::DoNotOptimize(e[3]);
    }
    st.counters["termes/essai"] =
        benchmark::Counter((double)ouv.travaux[0].termes / (4.0 * (double)st.iterations()));
    compte_travail(ouv.travaux[0]);
}

// A survey from its journal to its files, as a surveyor would run it.
std::string session() {
    options_reseau o;
    o.inconnus = 12;
    o.observations = 100;
    o.graine = 3;
    o.confondus = true;
    return "ECRIRE(JOURNAL.TXT)\nSIGMAD=0.003\n" + reseau(o) +
           "RESOUDRE\nRESIDUS\nPONDER\nRESIDUS\nECRIRECAN(RESEAU.CAN)\nECRIREOBS(RESEAU.OBS)\n"
           "D(P0,P5)?\nANGLE(P1,P2,P3)?\nALGO=EXP\nCALCULER(P0,P1,P2)\n"
           "ALGO=DG\nVITESSEDG=1e-7\nCALCULER(P3)\nALGO=2\nCALCULER(P4,P5)\n"
           "NOUVEAU\nLIREOBS(RESEAU.OBS)\nALGO=SIMULT\nCALCULER(P6)\nRESIDUS\nPOINTS\nDONNEES\n"
           "ECRIRE()\n";
}

void bm_session(benchmark::State& st, facon f) {
    static std::string texte = session();
    char dir[] = "/tmp/tavelo-session-XXXXXX";
    if (!mkdtemp(dir)) {
        st.SkipWithError("mkdtemp");
        return;
    }
    char ici[4096];
    if (!getcwd(ici, sizeof ici) || chdir(dir) != 0) {
        st.SkipWithError("chdir");
        return;
    }
    long e0 = evs.essais, t0 = evs.termes;
    {
        muet m;
        for (auto _ : st) {
            st.PauseTiming();
            remise();
            unlink("JOURNAL.TXT");
            regle_facon(f);
            st.ResumeTiming();
            execute(texte);
        }
        rech.ev = &evaluateur_incr;
        fils_limite(fils_tous);
    }
    for (const char* nom : {"JOURNAL.TXT", "RESEAU.CAN", "RESEAU.OBS"}) unlink(nom);
    if (chdir(ici) != 0) st.SkipWithError("chdir");
    rmdir(dir);
    if (evs.essais > e0) st.counters["termes/essai"] = (double)(evs.termes - t0) / (evs.essais - e0);
}

// The console report, and the plain and incremental times kept by name for
// the closing table.
struct rapport_banc : benchmark::ConsoleReporter {
    rapport_banc() : ConsoleReporter(isatty(1) ? OO_ColorTabular : OO_Tabular) {}
    std::map<std::string, double> ms;
    std::map<std::string, double> termes, essais;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            std::string n = r.run_name.function_name;
            ms[n] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3;
            auto t = r.counters.find("termes/essai");
            if (t != r.counters.end()) termes[n] = t->second.value;
            auto e = r.counters.find("essais");
            if (e != r.counters.end()) essais[n] = e->second.value;
        }
    }
};

struct reseau_taille {
    int inconnus, observations;
};

}  // namespace

int main(int argc, char** argv) {
    // --reseau=UNKNOWN,OBSERVATIONS,SEED,KNOWN prints that generated network's
    // command lines, for timing a whole tavelo process on it.
    for (int i = 1; i < argc; i++) {
        options_reseau o;
        if (sscanf(argv[i], "--reseau=%d,%d,%" SCNu64 ",%d", &o.inconnus, &o.observations,
                   &o.graine, &o.connus) == 4) {
            fputs(reseau(o).c_str(), stdout);
            return 0;
        }
    }
    // The 200-point network takes hours on the plain misfit: only on request.
    bool tout = false;
    for (int i = 1; i < argc; i++)
        if (strcmp(argv[i], "--tout") == 0) {
            tout = true;
            for (int j = i; j < argc - 1; j++) argv[j] = argv[j + 1];
            argc--;
            break;
        }
    const reseau_taille tailles[] = {{50, 300}, {100, 300}, {200, 300}};
    // Simultaneous variation tries 4^n combinations per iteration: a handful of points.
    const reseau_taille simultanees[] = {{4, 300}, {6, 300}};
    const reseau_taille pa[] = {{44, 89}};  // the largest PA takes: 2 x 44 unknowns, 89 rows
    std::vector<std::string> lignes;        // name stems of the rows, in order

    benchmark::RegisterBenchmark("ecart/300", bm_ecart);
    benchmark::RegisterBenchmark("base_essais/300", bm_base_essais);
    for (const algorithme& a : algorithmes) {
        const reseau_taille* t = tailles;
        int nt = tout ? 3 : 2;
        if (a.varsim) t = simultanees, nt = 2;
        if (strcmp(a.algo, "PA") == 0) t = pa, nt = 1;
        for (int i = 0; i < nt; i++) {
            std::string nom = std::string("resoudre/") + a.nom + "/" +
                              std::to_string(t[i].inconnus) + "x" +
                              std::to_string(t[i].observations);
            for (facon f : {PLEIN, UN_FIL, TOUS_FILS}) {
                if (!a.recherche && f != PLEIN) continue;
                benchmark::RegisterBenchmark((nom + suffixes[f]).c_str(), bm_resoudre, &a,
                                             t[i].inconnus, t[i].observations,
                                             a.recherche ? f : UN_FIL)
                    ->Unit(benchmark::kMillisecond)
                    ->MinTime(0.2);
            }
            if (a.recherche) lignes.push_back(nom);
        }
    }
    for (facon f : {PLEIN, UN_FIL, TOUS_FILS})
        benchmark::RegisterBenchmark((std::string("session") + suffixes[f]).c_str(), bm_session, f)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    lignes.push_back("session");

    for (int i = 1; i < argc; i++)
        if (strncmp(argv[i], "--fils=", 7) == 0) {
            fils_tous = atoi(argv[i] + 7);
            for (int j = i; j < argc - 1; j++) argv[j] = argv[j + 1];
            argc--;
            break;
        }
    benchmark::Initialize(&argc, argv);
    rapport_banc r;
    benchmark::RunSpecifiedBenchmarks(&r);
    benchmark::Shutdown();

    fils_limite(fils_tous);
    printf("\nthreads for all cores: %d (std::thread::hardware_concurrency %u)\n", fils_nombre(),
           std::thread::hardware_concurrency());
    printf("%-28s %10s %10s %10s %8s %8s %7s %9s %9s %9s %8s\n", "search", "plain ms", "1thr ms",
           "all ms", "1thr x", "all x", "terms", "us/trial", "us/trial", "us/trial", "trials");
    printf("%-28s %10s %10s %10s %8s %8s %7s %9s %9s %9s %8s\n", "", "", "", "", "", "", "/trial",
           "plain", "1thr", "all", "");
    for (const std::string& n : lignes) {
        auto p = r.ms.find(n + "/plein"), u = r.ms.find(n + "/1fil"), t = r.ms.find(n + "/tous");
        if (p == r.ms.end() || u == r.ms.end() || t == r.ms.end()) continue;
        double e = r.essais[n + "/plein"];
        auto par = [&](double ms) { return e > 0 ? ms * 1e3 / e : 0.0; };
        printf("%-28s %10.3f %10.3f %10.3f %7.1fx %7.1fx %7.1f %9.3f %9.3f %9.3f %8.0f\n",
               n.c_str(), p->second, u->second, t->second, p->second / u->second,
               p->second / t->second, r.termes[n + "/1fil"], par(p->second), par(u->second),
               par(t->second), e);
    }
    return 0;
}
