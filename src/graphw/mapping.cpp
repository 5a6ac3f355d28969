// The mapping from ground coordinates to pixels and the drawing of points.
#include <cmath>
#include <cstring>

#include "graphw/graphw.h"
#include "graphw/trace.h"

carte_t carte;

traces tra;

void trace_efface() { tra.ntrace = 0; }

static void trace_ajoute(char quoi, int x, int y, const char* texte) {
    if (!tra.active || tra.ntrace >= MAXTRACE) return;
    appel_dessin& a = tra.trace[tra.ntrace++];
    a.quoi = quoi;
    a.x = x;
    a.y = y;
    a.texte[0] = 0;
    if (texte) {
        strncpy(a.texte, texte, sizeof a.texte - 1);
        a.texte[sizeof a.texte - 1] = 0;
    }
}

static double colonne(double x) { return LARGEUR / 2 + (x - carte.C.x) * carte.scale; }
static double ligne(double y) { return HAUTEUR / 2 - (y - carte.C.y) * carte.scale; }

int xgraph(double x) { return (int)colonne(x); }
int ygraph(double y) { return (int)ligne(y); }

// The mapped pixel of c, when it is finite and within the range of an int.
static bool mappe(coord c, int* px, int* py) {
    double u = colonne(c.x), v = ligne(c.y);
    if (!std::isfinite(u) || !std::isfinite(v)) return false;
    if (fabs(u) > 2e9 || fabs(v) > 2e9) return false;  // far off the picture
    *px = (int)u;
    *py = (int)v;
    return true;
}

void plotpoint(coord c) {
    int x, y;
    if (!mappe(c, &x, &y)) return;
    trace_ajoute('P', x, y, nullptr);
    plot(x, y);
}

void plotpointname(coord c, const char* nom) {
    int x, y;
    if (!mappe(c, &x, &y)) return;
    trace_ajoute('P', x, y, nullptr);
    plot(x, y);
    trace_ajoute('T', x, y, nom);
    draw_string(x, y, nom);
}
