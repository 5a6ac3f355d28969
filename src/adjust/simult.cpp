// SIMULT: a derivative-free pattern search on the misfit. Around the estimate
// it tries every position of a 2 x 2 grid per coordinate (offsets of half a
// step), takes the single best trial, and halves the step when none improves.
#include "adjust/simult.h"

#include <cstdio>

#include "adjust/ecart.h"
#include "adjust/fils.h"
#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "commands/settings.h"
#include "graphw/graphw.h"

recherche rech;

constexpr double Hg = 0.5;  // grid position Hg is offset 0
constexpr int Kg = 2;       // positions per axis: 2 * Hg + 1

int best_change() {
    for (int p = 0; p < res.npt; p++)
        if (rech.best[p].x != res.estim[p].x || rech.best[p].y != res.estim[p].y) return 1;
    return 0;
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

double depart_grille() {
    depart_au_centre();
    return reg.deplinit > 0 ? reg.deplinit : res.dmoy / Hg;
}

// End of an iteration: without a change the step is halved, and the search
// ends (1) once it is below ESTOP; otherwise estim takes best, drawn.
static int fin_iteration(double* step) {
    if (!best_change()) {
        *step = *step * 0.5;
        if (reg.eqstop > *step) return 1;
    }
    for (int p = 0; p < res.npt; p++) {
        res.estim[p] = rech.best[p];
        plotpoint(res.estim[p]);
    }
    return 0;
}

// The plain search: every trial array built in full, every term evaluated by ecart.
static void resol1_plein() {
    double step = depart_grille();
    for (int iter = 1; iter < MAXITER; iter++) {
        for (int p = 0; p < res.npt; p++) rech.best[p] = res.estim[p];
        int courant = 0;
        if (reg.flag_varsimul) {
            for (int p = 0; p < res.npt; p++) rech.digits[p].x = rech.digits[p].y = 0;
        } else {
            for (int p = 0; p < res.npt; p++) rech.digits[p].x = rech.digits[p].y = Hg;
            rech.digits[0].x = rech.digits[0].y = 0;
        }
        double e0 = ecart_plein(res.estim);
        int encore;
        do {
            if (interrompu()) return;
            for (int p = 0; p < res.npt; p++) {
                rech.trial[p].x = (rech.digits[p].x - Hg) * step + res.estim[p].x;
                rech.trial[p].y = (rech.digits[p].y - Hg) * step + res.estim[p].y;
            }
            double e1 = ecart_plein(rech.trial);
            if (e0 > e1) {
                e0 = e1;
                for (int p = 0; p < res.npt; p++) rech.best[p] = rech.trial[p];
            }
            encore = reg.flag_varsimul ? suivant(rech.digits, res.npt, Kg) : suivant1(&courant, rech.digits, res.npt, Kg);
        } while (encore);
        if (fin_iteration(&step)) return;
    }
}

// Incremental search. Every trial of an iteration starts from the iteration's
// estimate, so the trials are shared out among the threads, each keeping the
// first best of its share; the shares are then compared in enumeration order,
// which keeps the trial that one thread would have kept.

struct alignas(64) resultat {  // one cache line per share: written by its thread
    double e;                  // best misfit of the share, e0 when nothing beat it
    long long essai;           // its trial (point * 4 + position, or combination), -1: none
    bool arrete;               // stopped by Ctrl-C
};

struct iteration {
    double step, e0;
    base_ecart* base;       // the trials' array at offset 0
    long long total, part;  // trials, trials per task
    resultat r[MAXTACHES];
};

// Beyond this a simultaneous iteration (4^npt trials) never ends: the plain
// search takes such a count, and Ctrl-C stops it.
constexpr int MAXSIMUL = 30;

static iteration it;
static base_ecart grille;               // the offset-0 array, when it is not estim's bits
static base_ecart bases_fils[MAXFILS];  // simultaneous mode: each thread's last trial

// Position of point p at grid digits (dx, dy), as the trial loop builds it.
static coord a_grille(int p, double dx, double dy, double step) {
    return coord{(dx - Hg) * step + res.estim[p].x, (dy - Hg) * step + res.estim[p].y, 0};
}

static void garde_meilleur(resultat& r, double e1, long long essai) {
    if (r.e > e1) {
        r.e = e1;
        r.essai = essai;
    }
}

// Successive mode: the four positions of each point of share t, in the
// enumerator's order (dx fastest).
static void essaie_points(int t, int fil, void*) {
    resultat& r = it.r[t];
    r = resultat{it.e0, -1, false};
    long long p1 = (t + 1) * it.part < it.total ? (t + 1) * it.part : it.total;
    for (long long p = t * it.part; p < p1; p++) {
        if (interrompu()) {
            r.arrete = true;
            return;
        }
        coord pos[4];
        double e[4];
        for (int j = 0; j < 4; j++) pos[j] = a_grille((int)p, j & 1, j >> 1, it.step);
        base_essais(*it.base, (int)p, pos, 4, e, travaux[fil]);
        for (int j = 0; j < 4; j++) garde_meilleur(r, e[j], p * 4 + j);
    }
}

// Simultaneous mode: combination c gives point p the digits of bits 2p (dx)
// and 2p + 1 (dy), dx of point 0 turning fastest. A thread's trials follow
// one another in its share, so each costs the points whose digits turned.
static void essaie_combinaisons(int t, int fil, void*) {
    resultat& r = it.r[t];
    r = resultat{it.e0, -1, false};
    base_ecart& b = bases_fils[fil];
    travail& w = travaux[fil];
    long long c0 = t * it.part, c1 = c0 + it.part < it.total ? c0 + it.part : it.total;
    if (interrompu()) {
        r.arrete = true;
        return;
    }
    for (int p = 0; p < res.npt; p++)
        w.tab[p] = a_grille(p, c0 >> 2 * p & 1, c0 >> (2 * p + 1) & 1, it.step);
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
                pos[nk++] = a_grille(p, c >> 2 * p & 1, c >> (2 * p + 1) & 1, it.step);
            }
        w.essais++;
        base_deplace(b, nk, k, pos, w);
        garde_meilleur(r, base_somme(b), c);
    }
}

// Digits of trial `essai` for point p: those the trial loop had set.
static coord chiffres(long long essai, int p) {
    if (reg.flag_varsimul)
        return coord{(double)(essai >> 2 * p & 1), (double)(essai >> (2 * p + 1) & 1), 0};
    if (essai / 4 != p) return coord{Hg, Hg, 0};
    return coord{(double)(essai & 1), (double)(essai >> 1 & 1), 0};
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

// One iteration's trials; returns the accepted trial (-1: none), or -2 when
// stopped by Ctrl-C. Leaves trial as the trial loop leaves it.
static long long essaie(double step, double e0) {
    travail& w = travaux[0];
    it.step = step;
    it.e0 = e0;
    long long termes = 0;
    void (*tache)(int, int, void*);
    if (reg.flag_varsimul) {
        it.total = 1LL << 2 * res.npt;
        for (int p = 0; p < res.npt; p++) termes += nb_lus(p);
        if (it.total > (1LL << 20))
            termes = 1LL << 40;  // plenty
        else
            termes = termes * it.total / (res.npt > 0 ? res.npt : 1);
        tache = essaie_combinaisons;
    } else {
        it.total = res.npt;
        for (int p = 0; p < res.npt; p++) termes += 4 * nb_lus(p);
        // The points that stay put are at 0 x step + estim, estim's bits
        // unless the step or an estimate is not an ordinary number.
        it.base = &base_estim;
        for (int p = 0; p < res.npt; p++) {
            w.tab[p] = a_grille(p, Hg, Hg, step);
            if (!memes_bits(w.tab[p], res.estim[p])) it.base = &grille;
        }
        if (it.base == &grille) base_charge(grille, w.tab, w);
        base_prete(*it.base);
        tache = essaie_points;
    }
    long long accepte = -1;
    if (it.total > 0) {
        int nt = nb_taches(it.total, termes);
        it.part = (it.total + nt - 1) / nt;
        nt = (int)((it.total + it.part - 1) / it.part);
        fils_execute(nt, tache, nullptr);
        for (int t = 0; t < nt; t++) {
            if (it.r[t].arrete) return -2;
            if (it.r[t].essai >= 0 && e0 > it.r[t].e) {
                e0 = it.r[t].e;
                accepte = it.r[t].essai;
            }
        }
    } else {
        // No point to move: the enumerator still runs its four trials.
        w.essais += 4;
        if (interrompu()) return -2;
    }
    // What the trial loop leaves: the last trial, and the digits after it.
    long long dernier = reg.flag_varsimul ? it.total - 1 : 4 * (long long)res.npt - 1;
    for (int p = 0; p < res.npt; p++) {
        coord d = chiffres(dernier, p);
        coord c = a_grille(p, d.x, d.y, step);
        rech.trial[p].x = c.x;
        rech.trial[p].y = c.y;
    }
    return accepte;
}

static void resol1_incr() {
    travail& w = travaux[0];
    double step = depart_grille();
    base_depart(w);
    for (int iter = 1; iter < MAXITER; iter++) {
        if (interrompu()) return;
        double e0 = base_ecart_de(base_estim, w);
        long long accepte = essaie(step, e0);
        if (accepte == -2) return;
        // best: the accepted trial (with the z that trial holds), else estim.
        for (int p = 0; p < res.npt; p++) {
            if (accepte < 0) {
                rech.best[p] = res.estim[p];
                continue;
            }
            coord d = chiffres(accepte, p);
            coord c = a_grille(p, d.x, d.y, step);
            rech.best[p] = coord{c.x, c.y, rech.trial[p].z};
        }
        if (fin_iteration(&step)) return;
        base_suit(base_estim, res.estim, w);
    }
}

void resol1() {
    if (essai_plein || (reg.flag_varsimul && res.npt > MAXSIMUL)) {
        resol1_plein();
        return;
    }
    resol1_incr();
    compte_travail(travaux[0]);
}

void reset_simult() {
    for (int p = 0; p < MAXPOINTS; p++) rech.trial[p] = rech.best[p] = rech.digits[p] = coord{0, 0, 0};
}
