// AJUSTER: the rigorous least-squares solution of every unknown point at once,
// from positions found from the observations and, for points that have one,
// from where they are: the lower objective is kept.
#include "moindres/ajuster.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <cstdio>

#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "moindres/lineaire.h"
#include "moindres/normales.h"
#include "moindres/placement.h"

namespace {

constexpr int REPRISES = 3;          // rounds of placing again the points that fit badly
constexpr double MAUVAIS = 25;       // a mean term beyond 5 sigmas fits badly
constexpr int MAXPROPRES = 400;      // unknowns beyond which the null space is not decomposed
constexpr double PIVOT_MIN = 1e-10;  // of the normal equations scaled to a unit diagonal
// No step moves a point by more than this many mean distances of the known
// points from their centre: a point that the observations hardly hold at a
// wrong place would otherwise run away.
constexpr double PAS_MAX = 0.5;
// Objective per redundant observation beyond which a result is no end to the
// search for a better start, and beyond which the network's shape is placed
// on its own (a mean misfit of 5 sigmas: a gross error alone seldom goes so
// far, and costs no extra time).
constexpr double INVRAISEMBLABLE = 1000;
constexpr double ELOIGNE = 25;
// A result beyond the chi-square's 99.9 % quantile for its redundancy is
// said to be suspect, and looked at again first: its PIRES worst points,
// each alone, then with the neighbours that two observations tie to it out
// to ANNEAUX steps, in up to BASCULES rounds.
constexpr double CHI2_SEUIL = 0.999;
constexpr int BASCULES = 4;
constexpr int PIRES = 3;
constexpr int ANNEAUX = 2;
// When no way of guessing gives a sound result, the network's shape is
// placed on its own, in the frame of each of its ORIGINES most observed
// points in turn.
constexpr int ORIGINES = 4;
// Steps given to a start before it is judged: one still far from a sound
// objective then is placed again rather than iterated on.
constexpr int ESSAI_ITERATIONS = 20;

modele_lin modele;
normales ne;

void noms_non_determines(const bool* faible, int count, const char* pourquoi) {
    printf("# Ajustement impossible, %s:", pourquoi);
    for (int i = 0; i < tab.np; i++)
        if (tab.tp[i].ninc >= 0 && tab.tp[i].ninc < count && faible[tab.tp[i].ninc])
            printf(" %s", tab.tp[i].nom);
    printf("\n");
}

// 1 when every unknown point has two observations in the model at t;
// otherwise one line names those that have fewer.
int observes(const coord* t, int count) {
    static bool faible[MAXPOINTS];
    static int fois[MAXPOINTS];
    lineariser(t, &modele);
    for (int k = 0; k < count; k++) fois[k] = 0;
    for (int i = 0; i < modele.nobs; i++) {
        const ligne_lin& r = modele.ligne[i];
        if (r.exclue != DEDANS) continue;
        for (int j = 0; j < r.nc; j++)
            if (r.col[j] % 2 == 0) fois[r.col[j] / 2]++;
    }
    int peu = 0;
    for (int k = 0; k < count; k++) peu += faible[k] = fois[k] < 2;
    if (peu) noms_non_determines(faible, count, "points observes moins de deux fois");
    return !peu;
}

// 1 when the normal equations at t are regular; otherwise faible flags the
// points that move in their null space: all of them when complet (and the
// eigenvectors are affordable), else those whose pivot vanished. Scaled to a
// unit diagonal, the pivots compare with 1 whatever the units.
int reguliere(const coord* t, int count, bool* faible, bool complet) {
    if (count == 0) return 1;
    prepare(ne, count);
    lineariser(t, &modele);
    assemble(modele, ne);
    // A coordinate that no observation in the model moves: every point here
    // is observed, so the geometry holds it still (a point on the line of
    // the two points it has distances to).
    if (!ne.sans_terme.empty()) {
        for (int k = 0; k < count; k++) faible[k] = false;
        for (int k : ne.sans_terme) faible[k / 2] = true;
        return 0;
    }
    Eigen::VectorXd e = ne.diag.cwiseMax(1e-300).cwiseSqrt().cwiseInverse();
    Eigen::VectorXd d;
    Eigen::PermutationMatrix<Eigen::Dynamic> perm;  // unknown j is pivot perm.indices()(j)
    // The scaled matrix, whole and dense, made once when it is needed (the
    // factorisations and the eigenvectors read its lower triangle).
    Eigen::MatrixXd pleine;
    auto echelonnee = [&]() -> const Eigen::MatrixXd& {
        if (pleine.size() == 0) {
            Eigen::MatrixXd n = ne.n;
            if (ne.creux) n = Eigen::MatrixXd(ne.nc).selfadjointView<Eigen::Lower>();
            pleine = e.asDiagonal() * n * e.asDiagonal();
        }
        return pleine;
    };
    bool dense = !ne.creux;
    if (ne.creux) {
        // The ordering of the pattern is worked out again only when it changes.
        static Eigen::SimplicialLDLT<creuse> f;
        static motif ordonne;
        creuse m = e.asDiagonal() * ne.nc * e.asDiagonal();
        if (motif_change(ordonne, m)) f.analyzePattern(m);
        f.factorize(m);
        if (f.info() == Eigen::Success && f.vectorD().minCoeff() > PIVOT_MIN) return 1;
        // A factorisation that failed leaves the pivots after the failing one
        // unset: the dense one, which pivots, tells them all.
        dense = f.info() != Eigen::Success;
        if (!dense) {
            d = f.vectorD();
            perm = f.permutationP();
        }
    }
    if (dense) {
        Eigen::LDLT<Eigen::MatrixXd> f(echelonnee());
        if (f.info() == Eigen::Success && f.vectorD().minCoeff() > PIVOT_MIN) return 1;
        d = f.vectorD();
        perm = f.transpositionsP();
    }
    for (int k = 0; k < count; k++) faible[k] = false;
    if (!complet || ne.u > MAXPROPRES) {
        for (int j = 0; j < ne.u; j++)
            if (!(d[perm.indices()(j)] > PIVOT_MIN)) faible[j / 2] = true;
        return 0;
    }
    Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> v(echelonnee());
    double grand = v.eigenvalues().maxCoeff();
    for (int j = 0; j < ne.u; j++) {
        if (v.eigenvalues()[j] > PIVOT_MIN * grand) break;
        Eigen::VectorXd w = v.eigenvectors().col(j);
        double wmax = w.cwiseAbs().maxCoeff();
        for (int k = 0; k < count; k++)
            if (sqrt(w[2 * k] * w[2 * k] + w[2 * k + 1] * w[2 * k + 1]) > 1e-3 * wmax)
                faible[k] = true;
    }
    return 0;
}

// The result of one run of the iteration.
struct passe {
    int fin, iterations;
    double obj;
};

// 1 when the points with ninc >= 0 number 0 .. count-1, each once.
int numerotation_complete(int count) {
    static bool pris[MAXPOINTS];
    for (int k = 0; k < count; k++) pris[k] = false;
    for (int i = 0; i < tab.np; i++) {
        int k = tab.tp[i].ninc;
        if (k < 0) continue;
        if (k >= count || pris[k]) return 0;
        pris[k] = true;
    }
    return 1;
}

// Observations in the model at t, less the unknown coordinates.
int surabondance(const coord* t, int count) {
    lineariser(t, &modele);
    return modele.ndans - 2 * count;
}

double chi2_haut(int r) {
    boost::math::chi_squared_distribution<double> loi(r > 1 ? r : 1);
    return boost::math::quantile(loi, CHI2_SEUIL);
}

// At the optimum vPv is about the redundancy; far beyond it, the iteration
// stopped in a wrong minimum or an observation holds a gross error. 1 when
// obj exceeds fois times the redundancy at t.
bool au_dela(const coord* t, int count, double obj, double fois) {
    int r = surabondance(t, count);
    return obj > fois * (r > 1 ? r : 1);
}

bool vraisemblable(const coord* t, int count, double obj) {
    return !au_dela(t, count, obj, INVRAISEMBLABLE);
}

// Iteration p, which stopped at its step limit, carried on to MAXITERATIONS.
passe suite(coord* t, int count, passe p) {
    passe q{};
    q.fin = ajustement(t, count, MAXITERATIONS - p.iterations, &q.iterations, &q.obj, 0,
                       PAS_MAX * res.dmoy);
    q.iterations += p.iterations;
    return q;
}

// The iteration from t, first for ESSAI_ITERATIONS steps, then on to
// MAXITERATIONS when the objective is sound by then or when sans_essai.
passe itere(coord* t, int count, bool sans_essai) {
    passe p{};
    p.fin = ajustement(t, count, ESSAI_ITERATIONS, &p.iterations, &p.obj, 0, PAS_MAX * res.dmoy);
    if (p.fin == NON_CONVERGE && (sans_essai || vraisemblable(t, count, p.obj)))
        p = suite(t, count, p);
    return p;
}

// From the starting positions in t: the iteration, then rounds of placing
// again the points that a wrong guess left in a wrong minimum (they fit their
// own observations badly, or sit where the normal equations are singular)
// and adjusting the whole again; a regular result, then the lower objective,
// is kept in t. *regulier as reguliere gives it; faible is its scratch.
passe depuis(coord* t, int count, bool* regulier, bool* faible) {
    static coord encore[MAXPOINTS];
    passe p = itere(t, count, false);
    *regulier = p.fin == ARRETE || reguliere(t, count, faible, false);
    for (int r = 0; r < REPRISES && p.fin != ARRETE; r++) {
        for (int k = 0; k < count; k++) encore[k] = t[k];
        if (!replacement(encore, count, MAUVAIS, *regulier ? nullptr : faible)) break;
        passe e = itere(encore, count, false);
        if (e.fin == ARRETE) {
            p.fin = ARRETE;
            break;
        }
        bool re = reguliere(encore, count, faible, false);
        if (!(re && !*regulier) && !(re == *regulier && e.obj < p.obj)) {
            if (!*regulier) reguliere(t, count, faible, false);
            break;
        }
        p = e;
        *regulier = re;
        for (int k = 0; k < count; k++) t[k] = encore[k];
    }
    // A result that the chi-square test refuses: the points that fit worst,
    // each with its neighbours, are placed again from the others, which stand
    // now where the adjustment put them (a point or a cluster of points left
    // on the wrong branch of its loci by the first placement).
    for (int tour = 0; tour < BASCULES && p.fin != ARRETE; tour++) {
        if (p.obj <= chi2_haut(surabondance(t, count))) break;
        static int ordre[MAXPOINTS];
        int c = moins_bien_places(t, count, ordre, PIRES);
        bool mieux = false;
        for (int i = 0; i < c && !mieux && p.fin != ARRETE; i++)
            for (int a = 0; a <= ANNEAUX && !mieux; a++) {
                for (int k = 0; k < count; k++) encore[k] = t[k];
                replacement_autour(encore, count, ordre[i], a);
                passe e = itere(encore, count, false);
                if (e.fin == ARRETE) {
                    p.fin = ARRETE;
                    break;
                }
                if (e.obj < p.obj * (1 - 1e-6) && reguliere(encore, count, faible, false)) {
                    p = e;
                    *regulier = mieux = true;
                    for (int k = 0; k < count; k++) t[k] = encore[k];
                }
            }
        if (!mieux) break;
    }
    // The start kept, iterated to the end if it was only tried.
    if (p.fin == NON_CONVERGE && p.iterations < MAXITERATIONS) {
        p = suite(t, count, p);
        if (p.fin != ARRETE) *regulier = reguliere(t, count, faible, false);
    }
    return p;
}

}  // namespace

void cmd_ajuster(const commande&) {
    init_resoudre();
    if (res.n == 0) {
        printf("# Aucun point connu: ajustement impossible\n");
        return;
    }
    if (tab.nd == 0) {
        printf("# Aucune observation: ajustement impossible\n");
        return;
    }
    garde_points();
    // No point unknown: the points of the last resolution again, from where
    // they are and from a placement of their own.
    int inconnus = tab.np - res.n, count = 0;
    bool reprise = inconnus == 0;
    if (reprise)
        for (int i = 0; i < tab.np; i++) count += tab.tp[i].ninc >= 0;
    else
        count = numerote_inconnus();
    if (reprise && !numerotation_complete(count))
        for (int i = 0, k = 0; i < tab.np; i++)
            if (tab.tp[i].ninc >= 0) tab.tp[i].ninc = k++;
    static coord ici[MAXPOINTS], neuf[MAXPOINTS];
    for (int i = 0; i < tab.np; i++)
        if (tab.tp[i].ninc >= 0) ici[tab.tp[i].ninc] = coordpoint(i);
    placement(neuf, count);
    if (!observes(neuf, count)) {
        rend_points();
        return;
    }
    // Whether the observations determine the points shows where they stand
    // in no special arrangement; a result can be singular where they do.
    static bool faible[MAXPOINTS];
    static coord quelconques[MAXPOINTS];
    positions_quelconques(quelconques, count);
    if (!reguliere(quelconques, count, faible, true)) {
        noms_non_determines(faible, count,
                            "points non determines (equations normales singulieres)");
        rend_points();
        return;
    }
    res.npt = count;
    passe p{}, q{};
    static coord essai[MAXPOINTS];
    bool regulier = false;
    debut_calcul();
    // Each way of guessing until a regular result with a sound objective;
    // else a regular result, then the lower objective, is kept. Then, while
    // that is far off, the shape placed on its own from each origin.
    auto garde_si_mieux = [&](int v) {
        bool re;
        passe e = depuis(v > 0 ? essai : neuf, count, &re, faible);
        if (v > 0 && !(e.fin == ARRETE || (re && !regulier) || (re == regulier && e.obj < p.obj)))
            return;
        if (v > 0)
            for (int k = 0; k < count; k++) neuf[k] = essai[k];
        p = e;
        regulier = re;
    };
    for (int v = 0; v < VARIANTES; v++) {
        if (v > 0) placement(essai, count, v);
        garde_si_mieux(v);
        if (p.fin == ARRETE || (regulier && vraisemblable(neuf, count, p.obj))) break;
    }
    auto assez_pres = [&] {
        return p.fin == ARRETE || (regulier && !au_dela(neuf, count, p.obj, ELOIGNE));
    };
    static int origines[ORIGINES];
    int no = assez_pres() ? 0 : plus_observes(count, origines, ORIGINES);
    for (int o = 0; o < no && !assez_pres(); o++) {
        placement_relatif(essai, count, origines[o]);
        garde_si_mieux(VARIANTES + o);
    }
    const coord* retenu = neuf;
    if (reprise && p.fin != ARRETE) {
        q = itere(ici, count, true);
        bool rq = q.fin == ARRETE || reguliere(ici, count, faible, false);
        if (q.fin == ARRETE || (rq && !regulier) || (rq == regulier && q.obj <= p.obj)) {
            p = q;
            retenu = ici;
            regulier = rq;
        }
    }
    // Every result singular: a wrong minimum of a network that determines
    // its points; those that it leaves free are named.
    if (p.fin != ARRETE && !regulier) {
        reguliere(retenu, count, faible, true);
        noms_non_determines(faible, count, "equations normales singulieres au minimum trouve");
        fin_calcul();
        rend_points();
        return;
    }
    printf("# %d points inconnus\n", inconnus);
    for (int i = 0; i < tab.np; i++) res.estim[i] = coord{INCONNU, INCONNU, INCONNU};
    for (int i = 0; i < tab.np; i++) {
        int k = tab.tp[i].ninc;
        if (k < 0) continue;
        // A height entered for the point is kept; otherwise 0, as the searches leave it.
        double z = tab.tp[i].z != INCONNU ? tab.tp[i].z : 0;
        res.estim[k] = coord{retenu[k].x, retenu[k].y, z};
    }
    int utilisable = resultat_utilisable(count);
    fin_calcul();
    if (!utilisable) return;
    if (p.fin == NON_CONVERGE)
        affiche("# Ajustement: pas de convergence en %d iterations\n", MAXITERATIONS);
    int r = surabondance(res.estim, count);
    if (p.obj > chi2_haut(r))
        affiche(
            "# Ajustement: objectif %lf pour une surabondance de %d: minimum local ou faute "
            "probable\n",
            p.obj, r);
    affiche("# Ajustement: %d iterations, objectif %lf\n", p.iterations, p.obj);
    copie_estimations();
    affiche_calcules();
}
