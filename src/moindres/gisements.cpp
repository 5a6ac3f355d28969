// Starting places from the bearings of the sides that the observations
// name, known or carried along by the angles: for the points that no two
// loci place, a least-squares fit of the sides of known bearing.
#include <vector>

#include "moindres/normales.h"
#include "moindres/placement_etat.h"
#include "survey/geometrie.h"
#include "survey/trigo.h"

namespace interne_placement {

static int cote_ab(int a, int b) {
    auto k = std::make_pair(a < b ? a : b, a < b ? b : a);
    auto it = pl.cote_de.find(k);
    if (it != pl.cote_de.end()) return it->second;
    pl.cotes.push_back(cote{k.first, k.second, false, 0, 0});
    return pl.cote_de[k] = (int)pl.cotes.size() - 1;
}

// Bearing of side k from its end a, when it is known: 1 and *g.
static int gis(int k, int a, double* g) {
    const cote& c = pl.cotes[k];
    if (!c.connu) return 0;
    *g = c.a == a ? c.g : c.g + 200;
    return 1;
}

// Side k's bearing from its end a is g, unless it is known already: 1 when set.
static int pose(int k, int a, double g) {
    cote& c = pl.cotes[k];
    if (c.connu) return 0;
    c.connu = true;
    c.g = c.a == a ? g : g - 200;
    return 1;
}

// Least squares on the sides of known bearing: a side with a distance too is
// a vector b - a, one without keeps b on the line from a. Points that these
// leave free stay near where they are (a light tie to their spiral place).
void par_les_gisements(const int* ip_de, int count) {
    int *vers2 = pl.vers2, *vers3 = pl.vers3;
    pl.cotes.clear();
    pl.cote_de.clear();
    for (int i = 0; i < tab.nd; i++) {
        const donnee& o = tab.td[i];
        if (o.facteur <= 0 || !en_usage(o)) continue;
        if (o.type == 'D' && o.p1 != o.p2 && o.valeur > 0)
            pl.cotes[cote_ab(o.p1, o.p2)].d = o.valeur;
        if (o.type == 'G' && o.p1 != o.p2) pose(cote_ab(o.p1, o.p2), o.p1, o.valeur);
        if (o.type == 'A' && o.p1 != o.p2 && o.p1 != o.p3) {
            vers2[i] = cote_ab(o.p1, o.p2);
            vers3[i] = cote_ab(o.p1, o.p3);
        }
    }
    for (cote& c : pl.cotes)
        if (pl.place[c.a] && pl.place[c.b] && !confondus(pl.ou[c.a], pl.ou[c.b]) && !c.connu) {
            c.connu = true;
            c.g = angleg(pl.ou[c.a], pl.ou[c.b]);
        }
    // The angles carry a bearing from one side of their vertex to the other.
    for (bool encore = true; encore;) {
        encore = false;
        for (int i = 0; i < tab.nd; i++) {
            const donnee& o = tab.td[i];
            double g;
            if (o.type != 'A' || o.facteur <= 0 || !en_usage(o) || o.p1 == o.p2 || o.p1 == o.p3) continue;
            if (gis(vers2[i], o.p1, &g))
                encore |= pose(vers3[i], o.p1, g + o.valeur);
            else if (gis(vers3[i], o.p1, &g))
                encore |= pose(vers2[i], o.p1, g - o.valeur);
        }
    }
    int* col = pl.col;
    int u = 0;
    for (int i = 0; i < tab.np; i++) col[i] = -1;
    for (int k = 0; k < count; k++)
        if (!pl.place[ip_de[k]]) col[ip_de[k]] = u++;
    std::vector<terme_lin> t;
    std::vector<double> rhs;
    auto equation = [&](int a, double ca, int b, double cb, bool y, double v) {
        int r = (int)rhs.size();
        for (int q : {a, b}) {
            double c = q == a ? ca : cb;
            if (col[q] >= 0)
                t.push_back(terme_lin{r, 2 * col[q] + y, c});
            else
                v -= c * (y ? pl.ou[q].y : pl.ou[q].x);
        }
        rhs.push_back(v);
    };
    for (const cote& c : pl.cotes) {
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
                    v -= f * (cs * pl.ou[q].x - sn * pl.ou[q].y);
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
            rhs.push_back(LIEN * (y ? pl.ou[ip].y : pl.ou[ip].x));
            nr++;
        }
    }
    std::vector<double> x;
    if (!moindres_carres_creux(t, rhs, 2 * u, x)) return;
    for (int i = 0; i < tab.np; i++)
        if (col[i] >= 0) pl.ou[i] = coord{x[2 * col[i]], x[2 * col[i] + 1], 0};
}

}  // namespace interne_placement
