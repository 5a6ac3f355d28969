#include "survey/historique.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "adjust/etat.h"
#include "commands/residus.h"
#include "commands/settings.h"
#include "commands/sortie.h"
#include "survey/tables.h"

namespace {

// The fixed part of a copy: the counts, the settings and the resolution's
// scalars; then the records in use.
struct entete_etat {
    int np, nd;
    reglages r;
    int npt, n;
    coord C;
    double dmoy, xmin, xmax, ymin, ymax, xspan, yspan, xscale, yscale;
    double residug;
};

using copie = std::vector<unsigned char>;

struct etape {
    copie etat;        // before the step for ANNULER, after it for RETABLIR
    std::string texte;  // the command, as the step's line
};

struct historique {
    std::deque<etape> arriere, avant;
    bool ouverte;
    copie depart;
    std::string texte;
} hist;

template <class T>
void ajoute(copie& c, const T* p, size_t n) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(p);
    c.insert(c.end(), b, b + n * sizeof(T));
}

copie prend() {
    entete_etat e;
    memset(&e, 0, sizeof e);  // its padding too: copies are compared byte for byte
    e.np = tab.np, e.nd = tab.nd, e.r = reg;
    e.npt = res.npt, e.n = res.n, e.C = res.C, e.dmoy = res.dmoy;
    e.xmin = res.xmin, e.xmax = res.xmax, e.ymin = res.ymin, e.ymax = res.ymax;
    e.xspan = res.xspan, e.yspan = res.yspan, e.xscale = res.xscale, e.yscale = res.yscale;
    e.residug = rapport.residug;
    copie c;
    c.reserve(taille_etat());
    ajoute(c, &e, 1);
    ajoute(c, tab.tp, (size_t)tab.np);
    ajoute(c, tab.td, (size_t)tab.nd);
    ajoute(c, res.estim, (size_t)tab.np);
    ajoute(c, rapport.residu, (size_t)tab.nd);
    return c;
}

template <class T>
const unsigned char* lit(const unsigned char* p, T* d, size_t n) {
    memcpy(d, p, n * sizeof(T));
    return p + n * sizeof(T);
}

void remet(const copie& c) {
    entete_etat e;
    const unsigned char* p = lit(c.data(), &e, 1);
    tab.np = e.np, tab.nd = e.nd, reg = e.r;
    res.npt = e.npt, res.n = e.n, res.C = e.C, res.dmoy = e.dmoy;
    res.xmin = e.xmin, res.xmax = e.xmax, res.ymin = e.ymin, res.ymax = e.ymax;
    res.xspan = e.xspan, res.yspan = e.yspan, res.xscale = e.xscale, res.yscale = e.yscale;
    rapport.residug = e.residug;
    p = lit(p, tab.tp, (size_t)e.np);
    p = lit(p, tab.td, (size_t)e.nd);
    p = lit(p, res.estim, (size_t)e.np);
    lit(p, rapport.residu, (size_t)e.nd);
}

// Moves the present state onto one side and puts back the last step of the other.
void bascule(std::deque<etape>& de, std::deque<etape>& vers, const char* fait) {
    etape e = std::move(de.back());
    de.pop_back();
    vers.push_back(etape{prend(), e.texte});
    remet(e.etat);
    affiche("# %s: %s\n", fait, e.texte.c_str());
}

}  // namespace

size_t taille_etat() {
    return sizeof(entete_etat) + (size_t)tab.np * (sizeof(point) + sizeof(coord)) +
           (size_t)tab.nd * (sizeof(donnee) + sizeof(double));
}

void etape_ouvre(const char* texte) {
    if (hist.ouverte) return;
    hist.depart = prend();
    hist.texte = texte;
    hist.ouverte = true;
}

void etape_ferme() {
    if (!hist.ouverte) return;
    hist.ouverte = false;
    copie apres = prend();
    if (apres == hist.depart) return;
    hist.arriere.push_back(etape{std::move(hist.depart), hist.texte});
    if (hist.arriere.size() > (size_t)MAXANNULER) hist.arriere.pop_front();
    hist.avant.clear();
}

void cmd_annuler(const commande&) {
    etape_ferme();  // what a command file did up to here is a step of its own
    if (hist.arriere.empty()) {
        printf("# Rien a annuler\n");
        return;
    }
    bascule(hist.arriere, hist.avant, "Annule");
}

void cmd_retablir(const commande&) {
    etape_ferme();
    if (hist.avant.empty()) {
        printf("# Rien a retablir\n");
        return;
    }
    bascule(hist.avant, hist.arriere, "Retabli");
}

int etapes_annulables() { return (int)hist.arriere.size(); }
int etapes_retablissables() { return (int)hist.avant.size(); }

size_t memoire_historique() {
    size_t n = 0;
    for (const etape& e : hist.arriere) n += e.etat.size();
    for (const etape& e : hist.avant) n += e.etat.size();
    return n;
}

void reset_historique() {
    hist.arriere.clear();
    hist.avant.clear();
    hist.ouverte = false;
    hist.depart.clear();
    hist.texte.clear();
}
