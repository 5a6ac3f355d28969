// The searches print the same bytes, draw the same pixels and leave the same
// coordinates, to the bit, whether they run plain, every term evaluated by
// ecart, or incrementally on one thread or on every core: a corpus of
// sessions is run the three ways.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "../../bench/reseau.h"
#include "adjust/ecart.h"
#include "adjust/fils.h"
#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "adjust/simult.h"
#include "commands/rapports.h"
#include "commands/settings.h"
#include "edition.h"
#include "graphw/graphw.h"
#include "graphw/trace.h"
#include "survey/tables.h"
#include "commands/remise.h"

// Every allocation through new is counted while `compte` is set. (Kept out of
// line: inlined, the compiler takes the free for a mismatch with new.)
static bool compte = false;
static long allocations = 0;

[[gnu::noinline]] void* operator new(size_t n) {
    if (compte) allocations++;
    void* p = malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    return p;
}
[[gnu::noinline]] void operator delete(void* p) noexcept { free(p); }
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept { free(p); }

namespace {

struct passage {
    int statut;
    std::string sortie;          // every byte printed
    std::vector<uint64_t> bits;  // x, y, z of every point at the end
    std::vector<int> dessin;     // the drawing calls recorded
    long essais, termes;
    long partages;  // task lists run on several threads
};

// How the searches evaluate their trials.
enum facon { PLEIN, UN_FIL, TOUS_FILS };

passage lance(const std::string& texte, facon f) {
    remise_a_zero();
    rech.ev = f == PLEIN ? &evaluateur_plein : &evaluateur_incr;
    fils_limite(f == UN_FIL ? 1 : 0);
    trace_efface();
    tra.active = true;
    long e0 = evs.essais, t0 = evs.termes, l0 = ouv.partages;
    passage p;
    testing::internal::CaptureStdout();
    p.statut = execute(texte);
    p.sortie = testing::internal::GetCapturedStdout();
    tra.active = false;
    rech.ev = &evaluateur_incr;
    fils_limite(0);
    p.essais = evs.essais - e0;
    p.termes = evs.termes - t0;
    p.partages = ouv.partages - l0;
    for (int i = 0; i < tab.np; i++)
        for (double v : {tab.tp[i].x, tab.tp[i].y, tab.tp[i].z})
            p.bits.push_back(std::bit_cast<uint64_t>(v));
    for (int i = 0; i < tra.ntrace; i++)
        p.dessin.insert(p.dessin.end(), {tra.trace[i].quoi, tra.trace[i].x, tra.trace[i].y});
    return p;
}

struct session {
    const char* nom;
    options_reseau o;
    const char* avant;  // settings before the network is entered
    const char* apres;  // the computations
};

// A network with bearings, a point named twice in one place and points that
// no observation reads.
options_reseau petit(int inconnus, int observations, uint64_t graine) {
    options_reseau o;
    o.inconnus = inconnus;
    o.observations = observations;
    o.graine = graine;
    o.confondus = true;
    o.isoles = 2;
    return o;
}

options_reseau seul(options_reseau o) {
    o.isoles = 0;
    return o;
}

const session corpus[] = {
    {"SimultSuccessive", petit(8, 60, 11), "", "RESOUDRE\nRESIDUS\n"},
    // 5 points to compute with the isolated ones: 4^5 trials per iteration.
    {"SimultSimultaneous", petit(3, 30, 12), "VARSIM=1\nESTOP=0.001\n", "RESOUDRE\nRESIDUS\n"},
    // Algorithm 2 halves its shared step at each isolated point: none here.
    {"Algo2", seul(petit(8, 60, 13)), "ALGO=2\n", "RESOUDRE\nRESIDUS\n"},
    {"Exp", petit(8, 60, 14), "ALGO=EXP\n", "RESOUDRE\nRESIDUS\n"},
    {"Dg", petit(8, 60, 15), "ALGO=DG\nVITESSEDG=1e-7\n", "RESOUDRE\nRESIDUS\n"},
    // Capped displacements; points count as converged on the misfit too.
    // (The earlier edition's misfit is smaller by far: its own speed and threshold.)
    {"DgCapped", petit(6, 50, 16),
     ancienne ? "ALGO=DG\nVITESSEDG=1\nDEPLINIT=2\nECARTSTOP=5\n"
              : "ALGO=DG\nVITESSEDG=1e-7\nDEPLINIT=2\nECARTSTOP=2000000000\n",
     "RESOUDRE\n"},
    // Point by point, the other unknown points still INCONNU: distances and
    // angles to them are skipped, bearings to them computed from -1e9.
    {"PointByPoint", petit(6, 50, 17), "",
     "VARSIM=1\nCALCULER(P0,P1)\nALGO=2\nCALCULER(P2)\nALGO=EXP\nCALCULER(P3)\n"
     "ALGO=DG\nCALCULER(P4)\nVARSIM=0\nALGO=SIMULT\nRESOUDRE\n"},
    // A second resolution starts from the first one's results, with new
    // observations and changed default sigmas.
    {"Resumed", petit(5, 40, 18), "DEPLINIT=50\n",
     "RESOUDRE\nSIGMAD=0.01\nSIGMAANGLE=0.01\nD(P0,P1)=120\nX(P2)=-1000000000\nRESOUDRE\n"
     "ALGO=EXP\nX(P3)=-1000000000\nRESOUDRE\n"},
};

void PrintTo(const session& s, std::ostream* os) { *os << s.nom; }

// Empty when a and b are the same bytes, else where they part and how.
std::string difference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) k++;
    size_t d = k < 80 ? 0 : k - 80;
    return "byte " + std::to_string(k) + " of " + std::to_string(a.size()) + " / " +
           std::to_string(b.size()) + ":\n" + a.substr(d, 160) + "\n---\n" + b.substr(d, 160);
}

class Identique : public testing::TestWithParam<session> {};

TEST_P(Identique, SameBytesThreeWays) {
    const session& s = GetParam();
    std::string texte = std::string(s.avant) + reseau(s.o) + s.apres;
    passage plein = lance(texte, PLEIN);
    EXPECT_EQ(plein.statut, 0);
    EXPECT_NE(plein.sortie.find("points inconnus"), std::string::npos) << plein.sortie;
    EXPECT_GT(plein.essais, 100);
    for (facon f : {UN_FIL, TOUS_FILS}) {
        SCOPED_TRACE(f == UN_FIL ? "one thread" : "every core");
        passage inc = lance(texte, f);
        EXPECT_EQ(inc.statut, 0);
        EXPECT_EQ(difference(plein.sortie, inc.sortie), "");
        EXPECT_EQ(plein.bits, inc.bits);
        EXPECT_EQ(plein.dessin, inc.dessin);
        // The same trials were evaluated, and far fewer terms computed for them.
        EXPECT_EQ(plein.essais, inc.essais);
        EXPECT_LT(inc.termes * 3 / 2, plein.termes) << inc.termes << " / " << plein.termes;
        // SIMULT's iterations were shared out among the cores, when there are several.
        bool simult = std::string(s.apres).find("ALGO") == std::string::npos &&
                      std::string(s.avant).find("ALGO") == std::string::npos;
        if (f == TOUS_FILS && simult && fils_nombre() > 1) {
            EXPECT_GT(inc.partages, 0);
        }
        if (f == UN_FIL) {
            EXPECT_EQ(inc.partages, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, Identique, testing::ValuesIn(corpus),
                         [](const testing::TestParamInfo<session>& i) { return i.param.nom; });

// A resolution allocates nothing, whatever the algorithm, once the worker
// threads exist (the first search worth sharing starts them).
TEST(Identique, ResolutionsAllocateNothing) {
    lance(reseau(petit(8, 60, 21)) + "RESOUDRE\n", TOUS_FILS);
    for (const char* a : {"SIMULT", "2", "EXP", "DG", "PA", "29"}) {
        for (int varsim : {0, 1}) {
            if (varsim && std::string(a) != "SIMULT") continue;
            lance(reseau(petit(3, 30, 21)), TOUS_FILS);
            snprintf(reg.algo, MAXALGO, "%s", a);
            reg.flag_varsimul = varsim;
            reg.vitessedg = 1e-7;
            for (int i = 0; i < tab.np; i++)
                if (tab.tp[i].nom[0] == 'P') tab.tp[i].x = INCONNU;
            testing::internal::CaptureStdout();
            allocations = 0;
            compte = true;
            resoudre(1);
            compte = false;
            std::string s = testing::internal::GetCapturedStdout();
            EXPECT_NE(s.find("X(P0)="), std::string::npos) << a << "\n" << s;
            EXPECT_EQ(allocations, 0) << a;
        }
    }
}

// Ctrl-C while the trials of a long search are shared out: the threads stop
// at their next trial, the search ends at once and the points stay as they were.
TEST(Identique, CtrlCStopsTheSharedTrials) {
    for (const char* varsim : {"0", "1"}) {
        SCOPED_TRACE(varsim);
        options_reseau o = petit(varsim[0] == '1' ? 6 : 40, 250, 41);
        o.isoles = 0;
        lance(std::string("ESTOP=0\nVARSIM=") + varsim + "\n" + reseau(o), TOUS_FILS);
        static point avant[MAXPOINTS];
        int np_avant = tab.np;
        memcpy(avant, tab.tp, sizeof avant);
        long l0 = ouv.partages;
        reset_interruption();
        std::chrono::steady_clock::time_point leve;
        std::thread ctrl_c([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            leve = std::chrono::steady_clock::now();
            arret_demande = 1;
        });
        testing::internal::CaptureStdout();
        resoudre(1);
        auto fin = std::chrono::steady_clock::now();
        testing::internal::GetCapturedStdout();
        ctrl_c.join();
        EXPECT_EQ(calcul_arrete(), 1);
        ASSERT_LT(leve, fin) << "the search ended before the Ctrl-C";
        EXPECT_LT(std::chrono::duration<double>(fin - leve).count(), 0.5);
        EXPECT_EQ(tab.np, np_avant);
        EXPECT_EQ(memcmp(avant, tab.tp, sizeof(point) * (size_t)tab.np), 0);
        if (fils_nombre() > 1) {
            EXPECT_GT(ouv.partages, l0);
        }
        reset_interruption();
    }
}

}  // namespace
