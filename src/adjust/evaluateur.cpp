// The two evaluators of the searches' trials. The plain one builds every
// trial array in full and evaluates every term by ecart, as the searches are
// written; the incremental one computes again only the observations that read
// what a trial moves, and shares SIMULT's trials out among the threads.
#include "adjust/evaluateur.h"

#include "adjust/etat.h"
#include "adjust/fils.h"
#include "adjust/interruption.h"
#include "commands/settings.h"

recherche rech;

void copie(coord* dst, const coord* src) {
    for (int p = 0; p < res.npt; p++) dst[p] = src[p];
}

coord a_grille(int p, double dx, double dy, double step) {
    return coord{(dx - Hg) * step + res.estim[p].x, (dy - Hg) * step + res.estim[p].y, 0};
}

coord chiffres(long long essai, int p) {
    if (reg.flag_varsimul) {
        if (p >= 31) return coord{0, 0, 0};  // a trial number of 4^31 or more is never reached
        return coord{(double)(essai >> 2 * p & 1), (double)(essai >> (2 * p + 1) & 1), 0};
    }
    if (essai / 4 != p) return coord{Hg, Hg, 0};
    return coord{(double)(essai & 1), (double)(essai >> 1 & 1), 0};
}

coord chiffres_derniers(int p) {
    if (reg.flag_varsimul || p == res.npt - 1) return coord{1, 1, 0};
    return coord{Hg, Hg, 0};
}

int suivant(coord* d, int count, int a) {
    for (int i = 0; i < count; i++) {
        if (a - 1 > d[i].x) {
            d[i].x += 1;
            return 1;
        }
        d[i].x = 0;
        if (a - 1 > d[i].y) {
            d[i].y += 1;
            return 1;
        }
        d[i].y = 0;
    }
    return 0;
}

int suivant1(int* b, coord* d, int count, int a) {
    coord& c = d[*b];
    if (a - 1 > c.x) {
        c.x += 1;
        return 1;
    }
    c.x = 0;
    if (a - 1 > c.y) {
        c.y += 1;
        return 1;
    }
    if (*b < count - 1) {
        c.x = c.y = (a - 1) / 2.0;  // back to offset 0
        *b += 1;
        d[*b].x = d[*b].y = 0;
        return 1;
    }
    return 0;
}

// The plain evaluator, on the calling thread's array: it keeps nothing, so
// what a search moves needs no telling.

static void plein_rien() {}
static void plein_k(int) {}
static void plein_adopte(int, int, double) {}

static double plein_estim() { return ecart_plein(res.estim); }

static void plein_essais(int k, const coord* pos, int m, double* e, int) {
    coord* t = ouv.travaux[0].tab;
    for (int j = 0; j < m; j++) {
        copie(t, res.estim);
        t[k] = pos[j];
        e[j] = ecart_plein(t);
    }
}

// The trials in the enumerators' order, each array built from the digits.
static long long plein_grille(double step, double e0) {
    coord* t = ouv.travaux[0].tab;
    coord* d = rech.digits;
    int courant = 0;
    if (reg.flag_varsimul) {
        for (int p = 0; p < res.npt; p++) d[p].x = d[p].y = 0;
    } else {
        for (int p = 0; p < res.npt; p++) d[p].x = d[p].y = Hg;
        d[0].x = d[0].y = 0;
    }
    long long n = 0, accepte = -1;
    int encore;
    do {
        if (interrompu()) return -2;
        for (int p = 0; p < res.npt; p++) t[p] = a_grille(p, d[p].x, d[p].y, step);
        double e1 = ecart_plein(t);
        if (e0 > e1) {
            e0 = e1;
            accepte = n;
        }
        n++;
        encore = reg.flag_varsimul ? suivant(d, res.npt, Kg) : suivant1(&courant, d, res.npt, Kg);
    } while (encore);
    return accepte;
}

const evaluateur evaluateur_plein = {plein_rien, plein_estim, plein_essais, plein_adopte,
                                     plein_k,    plein_rien,  plein_grille, plein_rien};

// The incremental evaluator: evs.base keeps estim, on the calling thread's scratch.

static void incr_depart() { base_depart(ouv.travaux[0]); }
static double incr_estim() { return base_ecart_de(evs.base, ouv.travaux[0]); }

static void incr_essais(int k, const coord* pos, int m, double* e, int r0) {
    base_essais(evs.base, k, pos, m, e, ouv.travaux[0], r0);
}

static void incr_adopte(int k, int r, double e) {
    base_adopte(evs.base, k, res.estim[k], r, e, ouv.travaux[0]);
}

static void incr_deplace(int k) { base_deplace(evs.base, 1, &k, &res.estim[k], ouv.travaux[0]); }
static void incr_suit() { base_suit(evs.base, res.estim, ouv.travaux[0]); }
static void incr_fin() { compte_travail(ouv.travaux[0]); }

// SIMULT's grid, incrementally. Every trial of an iteration starts from the
// iteration's estimate, so the trials are shared out among the threads, each
// keeping the first best of its share; the shares are then compared in
// enumeration order, which keeps the trial that one thread would have kept.

namespace {

struct alignas(64) resultat {  // one cache line per share: written by its thread
    double e;                  // best misfit of the share, e0 when nothing beat it
    long long essai;           // its trial number, -1: none
    bool arrete;               // stopped by Ctrl-C
};

// One iteration's grid as the tasks read it, and the arrays they evaluate on.
struct partage_grille {
    double step, e0;
    base_ecart* base;       // the trials' array at offset 0
    long long total, part;  // trials, trials per task
    resultat r[MAXTACHES];
    base_ecart decale;         // the offset-0 array, when it is not estim's bits
    base_ecart fils[MAXFILS];  // simultaneous mode: each thread's last trial
};
}  // namespace

static partage_grille pg;

static void garde_meilleur(resultat& r, double e1, long long essai) {
    if (r.e > e1) {
        r.e = e1;
        r.essai = essai;
    }
}

// Successive mode: the four positions of each point of share t, in the
// enumerator's order (dx fastest).
static void essaie_points(int t, int fil, void*) {
    resultat& r = pg.r[t];
    r = resultat{pg.e0, -1, false};
    long long p1 = (t + 1) * pg.part < pg.total ? (t + 1) * pg.part : pg.total;
    for (long long p = t * pg.part; p < p1; p++) {
        if (interrompu()) {
            r.arrete = true;
            return;
        }
        coord pos[4];
        double e[4];
        for (int j = 0; j < 4; j++) pos[j] = a_grille((int)p, j & 1, j >> 1, pg.step);
        base_essais(*pg.base, (int)p, pos, 4, e, ouv.travaux[fil]);
        for (int j = 0; j < 4; j++) garde_meilleur(r, e[j], p * 4 + j);
    }
}

// Simultaneous mode: combination c gives point p the digits of bits 2p (dx)
// and 2p + 1 (dy), dx of point 0 turning fastest. A thread's trials follow
// one another in its share, so each costs the points whose digits turned.
static void essaie_combinaisons(int t, int fil, void*) {
    resultat& r = pg.r[t];
    r = resultat{pg.e0, -1, false};
    base_ecart& b = pg.fils[fil];
    travail& w = ouv.travaux[fil];
    long long c0 = t * pg.part, c1 = c0 + pg.part < pg.total ? c0 + pg.part : pg.total;
    if (interrompu()) {
        r.arrete = true;
        return;
    }
    for (int p = 0; p < res.npt; p++)
        w.tab[p] = a_grille(p, c0 >> 2 * p & 1, c0 >> (2 * p + 1) & 1, pg.step);
    w.essais++;
    garde_meilleur(r, base_charge(b, w.tab, w), c0);
    for (long long c = c0 + 1; c < c1; c++) {
        if (interrompu()) {
            r.arrete = true;
            return;
        }
        long long tourne = c ^ (c - 1);
        int k[MAXSIMUL];
        coord pos[MAXSIMUL];
        int nk = 0;
        for (int p = 0; p < res.npt && (tourne >> 2 * p) != 0; p++)
            if (tourne >> 2 * p & 3) {
                k[nk] = p;
                pos[nk++] = a_grille(p, c >> 2 * p & 1, c >> (2 * p + 1) & 1, pg.step);
            }
        w.essais++;
        base_deplace(b, nk, k, pos, w);
        garde_meilleur(r, base_somme(b), c);
    }
}

// Shares a thread's trials take up; several per thread, so that a thread
// held up by the system delays no more than a small share.
static int nb_taches(long long total, long long termes) {
    if (fils_nombre() == 1 || termes < 400) return 1;
    long long nt = 4LL * fils_nombre();
    if (nt > MAXTACHES) nt = MAXTACHES;
    if (nt > total) nt = total;
    return nt < 1 ? 1 : (int)nt;
}

// The simultaneous mode up to MAXSIMUL points: SIMULT takes the plain evaluator beyond.
static long long incr_grille(double step, double e0) {
    travail& w = ouv.travaux[0];
    pg.step = step;
    pg.e0 = e0;
    long long termes = 0;
    void (*tache)(int, int, void*);
    if (reg.flag_varsimul) {
        pg.total = 1LL << 2 * res.npt;
        for (int p = 0; p < res.npt; p++) termes += nb_lus(p);
        if (pg.total > (1LL << 20))
            termes = 1LL << 40;  // plenty
        else
            termes = termes * pg.total / (res.npt > 0 ? res.npt : 1);
        tache = essaie_combinaisons;
    } else {
        pg.total = res.npt;
        for (int p = 0; p < res.npt; p++) termes += 4 * nb_lus(p);
        // The points that stay put are at 0 x step + estim, estim's bits
        // unless the step or an estimate is not an ordinary number.
        pg.base = &evs.base;
        for (int p = 0; p < res.npt; p++) {
            w.tab[p] = a_grille(p, Hg, Hg, step);
            if (!memes_bits(w.tab[p], res.estim[p])) pg.base = &pg.decale;
        }
        if (pg.base == &pg.decale) base_charge(pg.decale, w.tab, w);
        base_prete(*pg.base);
        tache = essaie_points;
    }
    if (pg.total == 0) {
        // No point to move: the enumerator still runs its four trials.
        w.essais += 4;
        return interrompu() ? -2 : -1;
    }
    long long accepte = -1;
    int nt = nb_taches(pg.total, termes);
    pg.part = (pg.total + nt - 1) / nt;
    nt = (int)((pg.total + pg.part - 1) / pg.part);
    fils_execute(nt, tache, nullptr);
    for (int t = 0; t < nt; t++) {
        if (pg.r[t].arrete) return -2;
        if (pg.r[t].essai >= 0 && e0 > pg.r[t].e) {
            e0 = pg.r[t].e;
            accepte = pg.r[t].essai;
        }
    }
    return accepte;
}

const evaluateur evaluateur_incr = {incr_depart,  incr_estim, incr_essais, incr_adopte,
                                    incr_deplace, incr_suit,  incr_grille, incr_fin};
