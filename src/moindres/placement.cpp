// Approximate coordinates from the observations. An observation whose other
// points are placed puts the new point on a locus: a circle (a distance, or
// an angle measured at the new point between two placed targets) or a line
// (a bearing, or an angle at a placed vertex towards a placed target). Two
// loci meet in at most two points; the candidate that the point's other
// observations fit best is taken.
#include "moindres/placement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <vector>

#include "adjust/ecart.h"
#include "moindres/lieux.h"
#include "moindres/normales.h"
#include "survey/geometrie.h"
#include "survey/trigo.h"

namespace {

bool place[MAXPOINTS];
coord ou[MAXPOINTS];  // position of a placed point

// The frame that loci are worked out in: -1 the site's, where the placed
// points stand at ou; else that of group cadre (see par_groupes), whose
// members stand at loc.
int cadre = -1;
int groupe[MAXPOINTS];     // of a point not placed yet; -1 for the others
bool a_revoir[MAXPOINTS];  // of a group's first member: it or a neighbour moved
coord loc[MAXPOINTS];
bool pris(int j) { return cadre < 0 ? place[j] : groupe[j] == cadre; }
coord ici(int j) { return cadre < 0 ? ou[j] : loc[j]; }
// The observations that read point i: obs[debut[i]] .. obs[debut[i + 1] - 1].
int debut[MAXPOINTS + 1];
int obs[3 * MAXDONNEES];
// The other points of those observations, each once: voisin[vdebut[i]] ..
// voisin[vdebut[i + 1] - 1].
int vdebut[MAXPOINTS + 1];
int voisin[6 * MAXDONNEES];

constexpr int MAXLIEUX = 8;  // loci tried per point: 28 pairs

// The centre of the fixed points and their mean distance from it (metres).
coord centre;
double rayon;
double portee;                    // how far apart neighbours stand (metres)
constexpr double HORS_SITE = 20;  // a candidate this many mean distances out is no place

void index_observations() {
    for (int i = 0; i <= tab.np; i++) debut[i] = 0;
    int p[3];
    for (int i = 0; i < tab.nd; i++) {
        int m = points_de(tab.td[i], p);
        for (int j = 0; j < m; j++) {
            bool deja = false;
            for (int k = 0; k < j; k++) deja = deja || p[k] == p[j];
            if (!deja) debut[p[j] + 1]++;
        }
    }
    for (int i = 0; i < tab.np; i++) debut[i + 1] += debut[i];
    static int mis[MAXPOINTS];
    for (int i = 0; i < tab.np; i++) mis[i] = debut[i];
    for (int i = 0; i < tab.nd; i++) {
        int m = points_de(tab.td[i], p);
        for (int j = 0; j < m; j++) {
            bool deja = false;
            for (int k = 0; k < j; k++) deja = deja || p[k] == p[j];
            if (!deja) obs[mis[p[j]]++] = i;
        }
    }
    static int vu[MAXPOINTS];
    for (int i = 0; i < tab.np; i++) vu[i] = -1;
    int nv = 0;
    for (int i = 0; i < tab.np; i++) {
        vdebut[i] = nv;
        for (int k = debut[i]; k < debut[i + 1]; k++)
            for (int j = 0, m = points_de(tab.td[obs[k]], p); j < m; j++)
                if (p[j] != i && vu[p[j]] != i) {
                    vu[p[j]] = i;
                    voisin[nv++] = p[j];
                }
    }
    vdebut[tab.np] = nv;
}

// 1 when every point of o other than ip is placed.
int autres_places(const donnee& o, int ip) {
    int p[3], m = points_de(o, p);
    for (int j = 0; j < m; j++)
        if (p[j] != ip && !pris(p[j])) return 0;
    return m > 0;
}

coord pos(int j, int ip, coord c) { return j == ip ? c : ici(j); }

// Observation o's share of the misfit with its points at a, b, c (p1, p2, p3).
double terme(const donnee& o, coord a, coord b, coord c) {
    double sg = sigma_ecart(o), t;
    if (o.type == 'D')
        t = edist(a, b, o.valeur, sg);
    else if (o.type == 'A')
        t = eangle(a, b, c, o.valeur, sg);
    else
        t = egisement(a, b, o.valeur, sg);
    return o.facteur * t;
}

// What the observations of ip whose other points are placed add to the
// misfit with ip at c, as the misfit weighs them.
double accord(int ip, coord c) {
    double s = 0;
    for (int k = debut[ip]; k < debut[ip + 1]; k++) {
        const donnee& o = tab.td[obs[k]];
        if (o.facteur <= 0 || !autres_places(o, ip)) continue;
        s += terme(o, pos(o.p1, ip, c), pos(o.p2, ip, c), pos(o.p3, ip, c));
    }
    return s;
}

// The locus that observation o puts ip on; 0 when it gives none.
int lieu_de(const donnee& o, int ip, lieu* l) {
    if (o.facteur <= 0) return 0;
    if (o.type == 'D') {
        int q = o.p1 == ip ? o.p2 : o.p1;
        if (q == ip || !(o.valeur > 0)) return 0;
        *l = lieu{true, ici(q).x, ici(q).y, o.valeur, 0, 0};
        return 1;
    }
    if (o.type == 'G') {  // the bearing of p2 seen from p1: a line through the other end
        if (o.p1 == o.p2) return 0;
        *l = droite(ici(o.p1 == ip ? o.p2 : o.p1), o.valeur);
        return 1;
    }
    if (o.type != 'A') return 0;
    coord s = ici(o.p1), a = ici(o.p2), b = ici(o.p3);
    if (o.p1 != ip) {  // placed vertex: a line from it, turned from the placed target
        if (o.p2 == ip && o.p3 != ip && !confondus(s, b)) {
            *l = droite(s, angleg(s, b) - o.valeur);
            return 1;
        }
        if (o.p3 == ip && o.p2 != ip && !confondus(s, a)) {
            *l = droite(s, angleg(s, a) + o.valeur);
            return 1;
        }
        return 0;
    }
    // The angle at the new point between two placed targets: the circle
    // through them on which the chord a-b is seen under that angle.
    if (o.p2 == ip || o.p3 == ip || confondus(a, b)) return 0;
    vu_sous(a, b, o.valeur, l);
    return 1;
}

// 1 when c is a number and no placed point stands there.
int libre(coord c) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return 0;
    for (int j = 0; j < tab.np; j++)
        if (place[j] && confondus(ou[j], c)) return 0;
    return 1;
}

// A place apart from every placed point: c, moved along x by steps of a
// thousandth of the mean distance, and by one representable value at least,
// until it is free; from the origin when c is no number. The places tried
// only grow (x, then y once x overflows), so it ends.
coord a_l_ecart(coord c) {
    double pas = 1e-3 * rayon;
    if (!(pas > 0) || !std::isfinite(pas)) pas = 1;
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) c = coord{0, 0, 0};
    while (!libre(c)) {
        double x = std::nextafter(c.x + pas, INFINITY);
        if (std::isfinite(x)) {
            c.x = x;
        } else {
            c.x = 0;
            c.y = std::nextafter(c.y, INFINITY);
        }
    }
    return c;
}

// 1 when c is a number and no placed point that shares an observation with
// ip stands there: those are the ones whose derivatives would be 0/0.
int libre_pour(int ip, coord c) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) return 0;
    for (int k = vdebut[ip]; k < vdebut[ip + 1]; k++)
        if (pris(voisin[k]) && confondus(ici(voisin[k]), c)) return 0;
    return 1;
}

// The loci of ip from observations whose other points are placed: how many.
int lieux(int ip, lieu* l) {
    int m = 0;
    for (int k = debut[ip]; k < debut[ip + 1] && m < MAXLIEUX; k++) {
        const donnee& o = tab.td[obs[k]];
        if (autres_places(o, ip) && lieu_de(o, ip, &l[m])) m++;
    }
    return m;
}

constexpr double DOUTE = 9;  // a second place fitting within 3 sigmas of the best

// The best position of ip from pairs of its m loci, into *c; 0 when no pair
// meets. The misfit of ip's observations decides; where it cannot tell the
// branches apart (two distances alone) the one nearer ref is taken, *doute
// is set and *autre is the other place.
int meilleur(int ip, const lieu* l, int m, coord ref, coord* c, bool* doute, coord* autre) {
    double best = INFINITY, proche = INFINITY, second = INFINITY;
    int trouve = 0;
    for (int i = 0; i < m; i++)
        for (int j = i + 1; j < m; j++) {
            coord cand[2];
            int nc = rencontre(l[i], l[j], cand);
            for (int k = 0; k < nc; k++) {
                if (!libre_pour(ip, cand[k]) || dist(cand[k], centre) > HORS_SITE * rayon) continue;
                double s = accord(ip, cand[k]), e = dist(cand[k], ref);
                bool egal = fabs(s - best) <= 1e-6;
                bool loin = trouve && dist(cand[k], *c) > 1e-3 * rayon;
                if (!trouve || (!egal && s < best) || (egal && e < proche)) {
                    if (loin) second = best, *autre = *c;
                    best = s, proche = e;
                    *c = cand[k];
                    trouve = 1;
                } else if (loin && s < second) {
                    second = s, *autre = cand[k];
                }
            }
        }
    *doute = trouve && second - best < DOUTE;
    return trouve;
}

// The bearings of the sides that the observations name, known or carried
// along by the angles, for points that no two loci place.
struct cote {
    int a, b;    // a < b
    bool connu;  // bearing known
    double g;    // bearing a -> b, grads
    double d;    // an observed distance, or 0
};
std::vector<cote> cotes;
std::map<std::pair<int, int>, int> cote_de;

int cote_ab(int a, int b) {
    auto k = std::make_pair(a < b ? a : b, a < b ? b : a);
    auto it = cote_de.find(k);
    if (it != cote_de.end()) return it->second;
    cotes.push_back(cote{k.first, k.second, false, 0, 0});
    return cote_de[k] = (int)cotes.size() - 1;
}

// Bearing of side k from its end a, when it is known: 1 and *g.
int gis(int k, int a, double* g) {
    const cote& c = cotes[k];
    if (!c.connu) return 0;
    *g = c.a == a ? c.g : c.g + 200;
    return 1;
}

// Side k's bearing from its end a is g, unless it is known already: 1 when set.
int pose(int k, int a, double g) {
    cote& c = cotes[k];
    if (c.connu) return 0;
    c.connu = true;
    c.g = c.a == a ? g : g - 200;
    return 1;
}

// Least squares on the sides of known bearing: a side with a distance too is
// a vector b - a, one without keeps b on the line from a. Points that these
// leave free stay near where they are (a light tie to their spiral place).
void par_les_gisements(const int* ip_de, int count) {
    static int vers2[MAXDONNEES], vers3[MAXDONNEES];  // an angle's sides to p2 and p3
    cotes.clear();
    cote_de.clear();
    for (int i = 0; i < tab.nd; i++) {
        const donnee& o = tab.td[i];
        if (o.facteur <= 0) continue;
        if (o.type == 'D' && o.p1 != o.p2 && o.valeur > 0) cotes[cote_ab(o.p1, o.p2)].d = o.valeur;
        if (o.type == 'G' && o.p1 != o.p2) pose(cote_ab(o.p1, o.p2), o.p1, o.valeur);
        if (o.type == 'A' && o.p1 != o.p2 && o.p1 != o.p3) {
            vers2[i] = cote_ab(o.p1, o.p2);
            vers3[i] = cote_ab(o.p1, o.p3);
        }
    }
    for (cote& c : cotes)
        if (place[c.a] && place[c.b] && !confondus(ou[c.a], ou[c.b]) && !c.connu) {
            c.connu = true;
            c.g = angleg(ou[c.a], ou[c.b]);
        }
    // The angles carry a bearing from one side of their vertex to the other.
    for (bool encore = true; encore;) {
        encore = false;
        for (int i = 0; i < tab.nd; i++) {
            const donnee& o = tab.td[i];
            double g;
            if (o.type != 'A' || o.facteur <= 0 || o.p1 == o.p2 || o.p1 == o.p3) continue;
            if (gis(vers2[i], o.p1, &g))
                encore |= pose(vers3[i], o.p1, g + o.valeur);
            else if (gis(vers3[i], o.p1, &g))
                encore |= pose(vers2[i], o.p1, g - o.valeur);
        }
    }
    static int col[MAXPOINTS];
    int u = 0;
    for (int i = 0; i < tab.np; i++) col[i] = -1;
    for (int k = 0; k < count; k++)
        if (!place[ip_de[k]]) col[ip_de[k]] = u++;
    std::vector<terme_lin> t;
    std::vector<double> rhs;
    auto equation = [&](int a, double ca, int b, double cb, bool y, double v) {
        int r = (int)rhs.size();
        for (int q : {a, b}) {
            double c = q == a ? ca : cb;
            if (col[q] >= 0)
                t.push_back(terme_lin{r, 2 * col[q] + y, c});
            else
                v -= c * (y ? ou[q].y : ou[q].x);
        }
        rhs.push_back(v);
    };
    for (const cote& c : cotes) {
        if (!c.connu || (col[c.a] < 0 && col[c.b] < 0)) continue;
        double sn = sinus(rad(c.g)), cs = cosinus(rad(c.g));
        if (c.d > 0) {
            equation(c.a, -1, c.b, 1, false, c.d * sn);
            equation(c.a, -1, c.b, 1, true, c.d * cs);
        } else {  // (b - a) x (sin g, cos g) = 0
            int r = (int)rhs.size();
            double v = 0;
            for (int q : {c.a, c.b}) {
                double f = q == c.a ? -1 : 1;
                if (col[q] >= 0) {
                    t.push_back(terme_lin{r, 2 * col[q], f * cs});
                    t.push_back(terme_lin{r, 2 * col[q] + 1, -f * sn});
                } else {
                    v -= f * (cs * ou[q].x - sn * ou[q].y);
                }
            }
            rhs.push_back(v);
        }
    }
    int nr = (int)rhs.size();
    constexpr double LIEN = 1e-3;
    for (int k = 0; k < count; k++) {
        int ip = ip_de[k];
        if (col[ip] < 0) continue;
        for (int y = 0; y < 2; y++) {
            t.push_back(terme_lin{nr, 2 * col[ip] + y, LIEN});
            rhs.push_back(LIEN * (y ? ou[ip].y : ou[ip].x));
            nr++;
        }
    }
    std::vector<double> x;
    if (!moindres_carres_creux(t, rhs, 2 * u, x)) return;
    for (int i = 0; i < tab.np; i++)
        if (col[i] >= 0) ou[i] = coord{x[2 * col[i]], x[2 * col[i] + 1], 0};
}

// The greedy placement: what a point waiting to be placed has, kept between
// rounds and worked out again when a point it observes is placed.
struct attente {
    int m;        // loci from observations whose other points are placed
    bool calcul;  // where they meet is worked out: ok and c hold
    bool ok;      // two of them meet: c is its best place
    coord c;
    bool doute;  // they meet at another place that fits nearly as well: autre
    coord autre;
    bool sale;  // m to count again
};
attente at[MAXPOINTS];

// What is placed, and where, changes version with every point placed or
// moved; while essai tries a guess, the points it places are noted.
int version = 0, versions = 0;
bool noter = false;
int nouveaux[MAXPOINTS], nnouveaux = 0;

void change_version() { version = ++versions; }

void met(int ip, coord c) {
    change_version();
    if (noter) nouveaux[nnouveaux++] = ip;
    place[ip] = true;
    ou[ip] = c;
    int p[3];
    for (int k = debut[ip]; k < debut[ip + 1]; k++)
        for (int j = 0, m = points_de(tab.td[obs[k]], p); j < m; j++) {
            at[p[j]].sale = true;
            if (groupe[p[j]] >= 0) a_revoir[groupe[p[j]]] = true;
        }
}

// Places, one per round, the point with the most loci that meet, until none
// has two; returns how many it placed. Where the loci meet is worked out only
// for the point that comes first. When sur, a point whose loci leave two
// places waits.
int avance(const int* ip_de, int count, bool sur = true) {
    static lieu l[MAXLIEUX];
    for (int n = 0;;) {
        int choix = -1;
        for (int k = 0; k < count; k++) {
            int ip = ip_de[k];
            attente& a = at[ip];
            if (place[ip]) continue;
            if (a.sale) {
                a.m = lieux(ip, l);
                a.calcul = a.sale = false;
            }
            if (a.m >= 2 && !(a.calcul && (!a.ok || (sur && a.doute))) &&
                (choix < 0 || a.m > at[choix].m))
                choix = ip;
        }
        if (choix < 0) return n;
        attente& a = at[choix];
        if (!a.calcul) {
            a.m = lieux(choix, l);
            a.ok = meilleur(choix, l, a.m, ou[choix], &a.c, &a.doute, &a.autre);
            a.calcul = true;
        }
        if (a.ok && !(sur && a.doute)) {
            met(choix, a.c);
            n++;
        }
    }
}

// Observation i's share of the misfit when its points are all placed: 1 and
// *t, else 0.
int terme_place(int i, double* t) {
    const donnee& o = tab.td[i];
    int p[3], m = points_de(o, p), tous = m > 0 && o.facteur > 0;
    for (int j = 0; j < m; j++) tous = tous && place[p[j]];
    if (tous) *t = terme(o, ou[o.p1], ou[o.p2], o.type == 'A' ? ou[o.p3] : ou[o.p1]);
    return tous;
}

// The misfit of the observations whose points are all placed, and how many.
struct somme_termes {
    double s;
    int n;
};
somme_termes termes_places() {
    somme_termes r{0, 0};
    double t;
    for (int i = 0; i < tab.nd; i++)
        if (terme_place(i, &t)) r.s += t, r.n++;
    return r;
}

// The state of the greedy placement, to try a guess and go back.
struct etat {
    bool place[MAXPOINTS];
    coord ou[MAXPOINTS];
    attente at[MAXPOINTS];
    int version;
};

void garde(etat& e) {
    e.version = version;
    memcpy(e.place, place, sizeof(bool) * tab.np);
    memcpy(e.ou, ou, sizeof(coord) * tab.np);
    memcpy(e.at, at, sizeof(attente) * tab.np);
}

void rend(const etat& e) {
    version = e.version;
    memcpy(place, e.place, sizeof(bool) * tab.np);
    memcpy(ou, e.ou, sizeof(coord) * tab.np);
    memcpy(at, e.at, sizeof(attente) * tab.np);
}

// The mean misfit of the observations whose points are all placed, with ip
// at c and every point placed that it lets place (how many in *gain, when
// asked). What was placed before the guess is summed once for all guesses.
double essai(int ip, coord c, const int* ip_de, int count, int* gain = nullptr) {
    static etat e;
    static somme_termes avant;
    static int version_avant = -1, vue[MAXDONNEES], tour = 0;
    if (!libre_pour(ip, c)) return INFINITY;
    if (version_avant != version) {
        avant = termes_places();
        version_avant = version;
    }
    garde(e);
    nnouveaux = 0;
    noter = true;
    met(ip, c);
    int g = avance(ip_de, count, false);
    noter = false;
    if (gain) *gain = g;
    somme_termes r = avant;
    tour++;
    for (int q = 0; q < nnouveaux; q++)
        for (int k = debut[nouveaux[q]]; k < debut[nouveaux[q] + 1]; k++) {
            double t;
            if (vue[obs[k]] == tour) continue;
            vue[obs[k]] = tour;
            if (terme_place(obs[k], &t)) r.s += t, r.n++;
        }
    rend(e);
    double s = r.n ? r.s / r.n : 0;
    return std::isfinite(s) ? s : INFINITY;
}

// Groups: each point not placed yet starts alone in a frame of its own, at
// its provisional place. Where two observations of members of one group
// towards points of another group, or towards placed points, fix how far the
// one must move to stand right in the other's frame, the two merge, and a
// group merged into the site's frame is placed. A frame differs from the
// site's only by where it stands (the bearings orient every frame alike), so
// every observation of a member towards a placed point is a locus of its
// whole group: two of them place it, where each member alone had at most one.
constexpr int MAXANCRES = 12;  // loci of a group's members tried for its place
int suivant[MAXPOINTS];        // the next member of the same group, or -1

// The locus of group a's move into the frame worked in, from observation o
// of its member j, whose other points are members or stand in that frame; 0
// when it gives none. The group's own sides keep their bearings as it moves:
// an angle at a member between a member and a point of the frame gives the
// line from that point, an angle at a point of the frame between two members
// the circle on which it sees their chord.
int lieu_groupe(const donnee& o, int j, int a, lieu* l) {
    int p[3], m = points_de(o, p), membres = 0;
    for (int r = 0; r < m; r++) {
        if (groupe[p[r]] == a)
            membres += p[r] != j;
        else if (!pris(p[r]))
            return 0;
    }
    if (membres == 0) {
        if (!lieu_de(o, j, l)) return 0;
        l->x -= loc[j].x;
        l->y -= loc[j].y;
        return 1;
    }
    if (o.type != 'A' || o.facteur <= 0 || o.p2 == o.p3) return 0;
    if (o.p1 == j && membres == 1 && o.p1 != o.p2 && o.p1 != o.p3) {
        bool a_membre = groupe[o.p2] == a;
        coord s = loc[j], v = a_membre ? loc[o.p2] : loc[o.p3], q = ici(a_membre ? o.p3 : o.p2);
        if (confondus(s, v)) return 0;
        *l = droite(q, a_membre ? angleg(s, v) + o.valeur : angleg(s, v) - o.valeur);
        l->x -= s.x;
        l->y -= s.y;
        return 1;
    }
    if (o.p2 == j && groupe[o.p1] != a && groupe[o.p3] == a && !confondus(loc[j], loc[o.p3])) {
        coord s = ici(o.p1);
        // The vertex stands on that circle (or line) moved with the group:
        // the move is on its mirror image through the vertex.
        vu_sous(loc[j], loc[o.p3], o.valeur, l);
        l->x = s.x - l->x;
        l->y = s.y - l->y;
        return 1;
    }
    return 0;
}

// What the observations between group a, moved by dt, and the frame worked
// in add to the misfit, each once; INFINITY when a member would stand on a
// point it observes.
double accord_groupe(int a, coord dt) {
    double s = 0;
    int p[3];
    for (int j = a; j >= 0; j = suivant[j]) {
        coord ici_j{loc[j].x + dt.x, loc[j].y + dt.y, 0};
        if (!libre_pour(j, ici_j) || (cadre < 0 && dist(ici_j, centre) > HORS_SITE * rayon))
            return INFINITY;
        for (int k = debut[j]; k < debut[j + 1]; k++) {
            const donnee& o = tab.td[obs[k]];
            int m = points_de(o, p), premier = -1, dehors = 0;
            coord c[3];
            for (int r = 0; r < m; r++) {
                if (groupe[p[r]] == a) {
                    if (premier < 0) premier = p[r];
                    c[r] = coord{loc[p[r]].x + dt.x, loc[p[r]].y + dt.y, 0};
                } else if (pris(p[r])) {
                    dehors++;
                    c[r] = ici(p[r]);
                } else {
                    dehors = -1;
                    break;
                }
            }
            if (premier != j || dehors <= 0 || o.facteur <= 0) continue;
            s += terme(o, c[0], c[1], m == 3 ? c[2] : c[0]);
        }
    }
    return s;
}

// Where group a fits best when moved into frame b (-1 the site's), among the
// places where two loci of its move meet: *dt, with the fit there and the
// best fit of the places that stand apart from it (INFINITY when none).
double deplacement(int a, int b, coord* dt, double* second) {
    static lieu l[MAXANCRES];
    static coord cand[2 * MAXANCRES * MAXANCRES];
    int nl = 0;
    cadre = b;
    for (int j = a; j >= 0 && nl < MAXANCRES; j = suivant[j])
        for (int k = debut[j]; k < debut[j + 1] && nl < MAXANCRES; k++) {
            const donnee& o = tab.td[obs[k]];
            if (lieu_groupe(o, j, a, &l[nl])) nl++;
        }
    int nc = 0;
    for (int i = 0; i < nl; i++)
        for (int j = i + 1; j < nl; j++) nc += rencontre(l[i], l[j], cand + nc);
    // The fit of the group's observations towards frame b decides.
    double best = INFINITY;
    *second = INFINITY;
    coord meilleur{};
    for (int c = 0; c < nc; c++) {
        double s = accord_groupe(a, cand[c]);
        bool loin = best < INFINITY && dist(cand[c], meilleur) > 1e-3 * rayon;
        if (s < best) {
            if (loin) *second = best;
            best = s;
            meilleur = cand[c];
        } else if (loin && s < *second) {
            *second = s;
        }
    }
    cadre = -1;
    *dt = meilleur;
    return best;
}

// How far group a must move to stand right in frame b: 1 and *dt, or 0 when
// the observations leave a doubt.
int ancre(int a, int b, coord* dt) {
    double second, best = deplacement(a, b, dt, &second);
    return best < INFINITY && second - best >= DOUTE;
}

// Merges group a into frame b (-1: places it) after a move of dt.
void rejoint(int a, int b, coord dt) {
    int dernier = b, p[3];
    if (b >= 0)
        while (suivant[dernier] >= 0) dernier = suivant[dernier];
    for (int j = a, s; j >= 0; j = s) {
        s = suivant[j];
        for (int k = debut[j]; k < debut[j + 1]; k++)
            for (int r = 0, m = points_de(tab.td[obs[k]], p); r < m; r++)
                if (groupe[p[r]] >= 0) a_revoir[groupe[p[r]]] = true;
        coord p{loc[j].x + dt.x, loc[j].y + dt.y, 0};
        if (b < 0) {
            groupe[j] = -1;
            if (!place[j]) met(j, p);
        } else {
            groupe[j] = b;
            loc[j] = p;
        }
    }
    if (b >= 0) suivant[dernier] = a;
}

// The groups are kept from one call to the next while a placement goes on.
bool groupes_faits = false;

// Forms the groups of the points not placed yet, or takes them as the last
// call left them (a group whose member was placed since by other means
// follows it), and merges them while the observations tell how; returns how
// many points it placed.
int par_groupes(const int* ip_de, int count) {
    int places = 0;
    if (!groupes_faits) {
        for (int k = 0; k < count; k++) {
            int ip = ip_de[k];
            if (place[ip]) continue;
            groupe[ip] = ip;
            suivant[ip] = -1;
            loc[ip] = ou[ip];
            a_revoir[ip] = true;
        }
        groupes_faits = true;
    } else {
        for (int k = 0; k < count; k++) {
            int j = ip_de[k], a = groupe[j];
            if (!place[j] || a < 0) continue;
            coord dt{ou[j].x - loc[j].x, ou[j].y - loc[j].y, 0};
            for (int q = a; q >= 0; q = suivant[q]) places += !place[q];
            rejoint(a, -1, dt);
        }
    }
    static int vu[MAXPOINTS];  // the try in which a group was last tried as a frame
    int essai_n = 0;
    for (int i = 0; i < tab.np; i++) vu[i] = -1;
    for (bool encore = true; encore;) {
        encore = false;
        for (int k = 0; k < count; k++) {
            int a = ip_de[k], p[3];
            if (groupe[a] != a || !a_revoir[a]) continue;  // placed, not first, or tried
            a_revoir[a] = false;
            essai_n++;
            // The site's frame first, then the groups that a member observes.
            coord dt;
            if (ancre(a, -1, &dt)) {
                for (int j = a; j >= 0; j = suivant[j]) places++;
                rejoint(a, -1, dt);
                encore = true;
                continue;
            }
            bool fait = false;
            for (int j = a; j >= 0 && !fait; j = suivant[j])
                for (int q = debut[j]; q < debut[j + 1] && !fait; q++)
                    for (int r = 0, m = points_de(tab.td[obs[q]], p); r < m && !fait; r++) {
                        int b = groupe[p[r]];
                        if (b < 0 || b == a || vu[b] == essai_n) continue;
                        vu[b] = essai_n;
                        if (!ancre(a, b, &dt)) continue;
                        rejoint(a, b, dt);
                        fait = encore = true;
                    }
        }
    }
    return places;
}

// Of the points whose loci meet at two places that fit alike, the one with
// the most loci is placed where what it lets place fits best; 1 when done.
int tranche(const int* ip_de, int count) {
    int choix = -1;
    for (int k = 0; k < count; k++) {
        int ip = ip_de[k];
        const attente& a = at[ip];
        if (!place[ip] && !a.sale && a.calcul && a.ok && a.doute &&
            (choix < 0 || a.m > at[choix].m))
            choix = ip;
    }
    if (choix < 0) return 0;
    // Alike still, the place nearer its provisional one, as meilleur takes it.
    coord c = at[choix].c, autre = at[choix].autre;
    double ec = essai(choix, c, ip_de, count), ea = essai(choix, autre, ip_de, count);
    met(choix, ea < ec - 1e-6 * (1 + ec) ? autre : c);
    return 1;
}

// Placing in a frame of one unknown point's (see placement_relatif): the
// known points stand elsewhere, and the points placed so far are not
// adjusted towards them.
bool sans_connus = false;

// Where the scan for the point to guess starts: another start, other guesses.
int debut_candidats = 0;
bool en_groupes = true;       // groups formed: every other variante does without
double decalage = 0;          // where the guesses along a locus start, in steps
constexpr int CANDIDATS = 8;  // points with one locus weighed for the next guess
constexpr int AFFINAGE = 4;   // steps of each adjustment of the points placed so far
// Its damping: points that one observation holds stay where they were guessed.
constexpr double AMORTI_PARTIEL = 1e-3;

void affine(const int* ip_de, int count) {
    static coord t[MAXPOINTS];
    for (int k = 0; k < count; k++) {
        int ip = ip_de[k];
        t[k] = place[ip] ? ou[ip] : coord{INCONNU, INCONNU, 0};
    }
    int iterations;
    double f;
    ajustement(t, count, AFFINAGE, &iterations, &f, AMORTI_PARTIEL, rayon / 4);
    for (int k = 0; k < count; k++) {
        int ip = ip_de[k];
        if (place[ip] && std::isfinite(t[k].x) && std::isfinite(t[k].y)) ou[ip] = t[k];
        at[ip].sale = true;
    }
    change_version();
}

constexpr int ESSAIS = 32;  // guesses along a locus, then halved steps about the best
constexpr int AFFINE = 5;
constexpr double BALAYE = 4;  // a line is tried this many neighbour distances long

// Where on its one locus l point ip goes: the guess that best fits what it
// lets place. A circle is tried all round; a line both ways from its placed
// point, as far as neighbours stand.
coord devine(int ip, const lieu& l, const int* ip_de, int count) {
    double u0 = -BALAYE * portee / 2, pas = BALAYE * portee / ESSAIS;
    if (l.cercle) {
        coord p0 = projete(l, ou[ip]);
        u0 = angle_xy(p0.y - l.y, p0.x - l.x);
        pas = 2 * std::numbers::pi / ESSAIS;
    }
    u0 += decalage * pas;
    double best = INFINITY, u = u0;
    for (int j = 0; j < ESSAIS; j++) {
        double s = essai(ip, sur(l, u0 + j * pas), ip_de, count);
        if (s < best) best = s, u = u0 + j * pas;
    }
    for (int r = 0; r < AFFINE; r++) {
        pas /= 2;
        for (double v : {u - pas, u + pas}) {
            double s = essai(ip, sur(l, v), ip_de, count);
            if (s < best) best = s, u = v;
        }
    }
    return std::isfinite(best) ? sur(l, u) : projete(l, ou[ip]);
}

// The median of the observed distances, or a quarter of the mean distance
// of the fixed points without any: how far apart neighbours stand.
double distance_voisins() {
    static double d[MAXDONNEES];
    int n = 0;
    for (int i = 0; i < tab.nd; i++)
        if (tab.td[i].type == 'D' && tab.td[i].facteur > 0 && tab.td[i].valeur > 0 &&
            std::isfinite(tab.td[i].valeur))
            d[n++] = tab.td[i].valeur;
    if (n == 0) return rayon / 4;
    std::nth_element(d, d + n / 2, d + n);
    return d[n / 2];
}

// The fixed points placed, the others not; their centre, mean distance from
// it and the index of the observations. Fills ip_de: table index of unknown k.
void debut_placement(int* ip_de, int count) {
    int nf = 0;
    centre = coord{0, 0, 0};
    for (int i = 0; i < tab.np; i++) {
        place[i] = tab.tp[i].ninc < 0 && connu(coordpoint(i));
        ou[i] = coordpoint(i);
        if (place[i]) {
            centre.x += ou[i].x;
            centre.y += ou[i].y;
            nf++;
        }
        if (tab.tp[i].ninc >= 0 && tab.tp[i].ninc < count) ip_de[tab.tp[i].ninc] = i;
    }
    if (nf > 0) {
        centre.x /= nf;
        centre.y /= nf;
    }
    rayon = 0;
    for (int i = 0; i < tab.np; i++)
        if (place[i]) rayon += dist(ou[i], centre);
    rayon = nf > 0 && rayon > 0 ? rayon / nf : 1.0;
    portee = distance_voisins();
    for (int i = 0; i < tab.np; i++) groupe[i] = -1;
    change_version();
    index_observations();
}

// Places the points not placed yet, from their provisional places: two loci
// place a point, two loci of any members a group; a point whose loci meet
// twice alike waits, then goes where what it lets place fits best; when none
// of these places a point, one with one locus is guessed on it, by what the
// guess lets place. The rest stay at their provisional places, apart.
// Returns how many were placed other than by a guess; t[k] is unknown k's
// place.
int complete(coord* t, const int* ip_de, int count) {
    groupes_faits = false;
    for (int k = 0; k < count; k++) at[ip_de[k]].sale = true;
    int places = 0;
    bool devine_deja = false;
    for (;;) {
        places += avance(ip_de, count);
        if (int g = en_groupes ? par_groupes(ip_de, count) : 0) {
            places += g;
            continue;
        }
        if (tranche(ip_de, count)) {
            places++;
            continue;
        }
        // What a guess put wrong shows once loops close: the points placed so
        // far are adjusted together, while little else hangs on them.
        if (devine_deja) {
            if (!sans_connus) affine(ip_de, count);
            par_les_gisements(ip_de, count);
        }
        // The point to guess: of those with one locus, the one that lets
        // the most others be placed (a guess that leads nowhere cannot be
        // judged by what follows).
        int seul = -1, plus = -1;
        lieu l[MAXLIEUX];
        for (int j = 0, vus = 0; j < count && vus < CANDIDATS; j++) {
            int ip = ip_de[(j + debut_candidats) % count], gain = 0;
            if (place[ip] || at[ip].m != 1) continue;
            vus++;
            lieux(ip, l);
            if (!std::isfinite(essai(ip, projete(l[0], ou[ip]), ip_de, count, &gain))) gain = 0;
            if (gain > plus) plus = gain, seul = ip;
        }
        if (seul < 0) break;
        lieux(seul, l);
        met(seul, plus > 0 ? devine(seul, l[0], ip_de, count) : projete(l[0], ou[seul]));
        devine_deja = true;
    }
    for (int k = 0; k < count; k++) {
        int ip = ip_de[k];
        if (place[ip]) continue;
        ou[ip] = a_l_ecart(ou[ip]);
        place[ip] = true;
    }
    for (int k = 0; k < count; k++) {
        coord c = ou[ip_de[k]];
        t[k] = coord{c.x, c.y, 0};
    }
    return places;
}

// Provisional places for all: a spiral around the centre, half the mean
// distance out at most.
void spirale(const int* ip_de, int count) {
    for (int k = 0; k < count; k++) {
        double a = 2.399963 * k, r = 0.5 * rayon * sqrt((k + 0.5) / count);
        ou[ip_de[k]] = coord{centre.x + r * sinus(a), centre.y + r * cosinus(a), 0};
    }
}

// Every point placed, the unknown ones where t has them.
void places_en(const coord* t, int* ip_de, int count) {
    debut_placement(ip_de, count);
    for (int k = 0; k < count; k++) {
        place[ip_de[k]] = true;
        ou[ip_de[k]] = t[k];
    }
}

// The indices of the combien largest of cle[0 .. count-1], largest first
// (the lower index first between equals), in ordre; returns how many.
int les_plus_grands(const double* cle, int count, int* ordre, int combien) {
    static int rang[MAXPOINTS];
    for (int k = 0; k < count; k++) rang[k] = k;
    int c = std::min(combien, count);
    std::partial_sort(rang, rang + c, rang + count, [cle](int a, int b) {
        return cle[a] > cle[b] || (cle[a] == cle[b] && a < b);
    });
    std::copy(rang, rang + c, ordre);
    return c;
}

}  // namespace

void positions_quelconques(coord* t, int count) {
    static int ip_de[MAXPOINTS];
    debut_placement(ip_de, count);
    spirale(ip_de, count);
    for (int k = 0; k < count; k++) t[k] = ou[ip_de[k]];
}

int placement(coord* t, int count, int variante) {
    static int ip_de[MAXPOINTS];
    debut_candidats = count > 0 ? (int)((long)(variante / 2) * count / (VARIANTES / 2)) % count : 0;
    en_groupes = variante % 2 == 0;
    decalage = variante * 0.618034 - floor(variante * 0.618034);
    debut_placement(ip_de, count);
    // Provisional places on the spiral, then where the bearings put them.
    spirale(ip_de, count);
    par_les_gisements(ip_de, count);
    return complete(t, ip_de, count);
}

int replacement(coord* t, int count, double seuil, const bool* force) {
    static int ip_de[MAXPOINTS];
    places_en(t, ip_de, count);
    int faux = 0;
    static bool mauvais[MAXPOINTS];
    for (int k = 0; k < count; k++) {
        int ip = ip_de[k], m = debut[ip + 1] - debut[ip];
        mauvais[k] = (force && force[k]) || (m > 0 && accord(ip, ou[ip]) > seuil * m);
        faux += mauvais[k];
    }
    if (faux == 0) return 0;
    for (int k = 0; k < count; k++)
        if (mauvais[k]) place[ip_de[k]] = false;
    change_version();
    complete(t, ip_de, count);
    return faux;
}

int moins_bien_places(const coord* t, int count, int* ordre, int combien) {
    static int ip_de[MAXPOINTS];
    static double moyen[MAXPOINTS];
    places_en(t, ip_de, count);
    for (int k = 0; k < count; k++) {
        int ip = ip_de[k], m = debut[ip + 1] - debut[ip];
        moyen[k] = m > 0 ? accord(ip, ou[ip]) / m : 0;
    }
    return les_plus_grands(moyen, count, ordre, combien);
}

int replacement_autour(coord* t, int count, int k, int anneaux) {
    static int ip_de[MAXPOINTS], fois[MAXPOINTS];
    static bool hors[MAXPOINTS];
    places_en(t, ip_de, count);
    place[ip_de[k]] = false;
    // A neighbour that two observations tie to a point moved moves with it:
    // alone, it would hold that point where it was.
    for (int a = 0; a < anneaux; a++) {
        for (int i = 0; i < tab.np; i++) hors[i] = !place[i];
        for (int i = 0; i < tab.np; i++) {
            if (!hors[i]) continue;
            int p[3];
            for (int v = vdebut[i]; v < vdebut[i + 1]; v++) fois[voisin[v]] = 0;
            for (int q = debut[i]; q < debut[i + 1]; q++)
                for (int r = 0, m = points_de(tab.td[obs[q]], p); r < m; r++)
                    if (p[r] != i) fois[p[r]]++;
            for (int v = vdebut[i]; v < vdebut[i + 1]; v++) {
                int j = voisin[v];
                if (fois[j] >= 2 && tab.tp[j].ninc >= 0 && tab.tp[j].ninc < count) place[j] = false;
            }
        }
    }
    int n_hors = 0;
    for (int j = 0; j < count; j++) n_hors += !place[ip_de[j]];
    bool groupes = en_groupes;
    en_groupes = true;
    change_version();
    complete(t, ip_de, count);
    en_groupes = groupes;
    return n_hors;
}

int placement_relatif(coord* t, int count, int origine) {
    static int ip_de[MAXPOINTS];
    debut_candidats = 0;
    en_groupes = true;
    decalage = 0;
    debut_placement(ip_de, count);
    spirale(ip_de, count);
    // The shape first, in the frame of the point origine, where it stands on
    // the spiral: the known points are out of it.
    static bool connu_ici[MAXPOINTS];
    for (int i = 0; i < tab.np; i++) {
        connu_ici[i] = tab.tp[i].ninc < 0 && place[i];
        if (connu_ici[i]) place[i] = false;
    }
    place[ip_de[origine]] = true;
    change_version();
    sans_connus = true;
    par_les_gisements(ip_de, count);
    int places = complete(t, ip_de, count);
    sans_connus = false;
    // Then the whole shape moved as one piece where the observations towards
    // the known points put it best.
    for (int i = 0; i < tab.np; i++) place[i] = connu_ici[i];
    int a = ip_de[0];
    for (int k = 0; k < count; k++) {
        int j = ip_de[k];
        groupe[j] = a;
        suivant[j] = k + 1 < count ? ip_de[k + 1] : -1;
        loc[j] = t[k];
    }
    change_version();
    coord meilleur;
    double second;
    if (!(deplacement(a, -1, &meilleur, &second) < INFINITY)) {
        // Too few loci: the shape's centre on the known points'.
        coord g{0, 0, 0};
        for (int k = 0; k < count; k++) g.x += t[k].x / count, g.y += t[k].y / count;
        meilleur = coord{centre.x - g.x, centre.y - g.y, 0};
    }
    for (int k = 0; k < count; k++) {
        groupe[ip_de[k]] = -1;
        t[k].x += meilleur.x;
        t[k].y += meilleur.y;
    }
    return places;
}

int plus_observes(int count, int* ordre, int combien) {
    static int ip_de[MAXPOINTS];
    static double m[MAXPOINTS];
    debut_placement(ip_de, count);
    for (int k = 0; k < count; k++) m[k] = debut[ip_de[k] + 1] - debut[ip_de[k]];
    return les_plus_grands(m, count, ordre, combien);
}
