// The picture on POSIX systems: the program keeps its pixels; the names and
// the PNG are Cairo's, in tavelo-x11.so, loaded the first time that a name is
// drawn or the picture saved. Without it the picture keeps its points but no
// names, and cannot be saved.
#include <cerrno>

#include "plateforme/module.h"
#include "plateforme/rendu.h"

// The picture is white from the start, in the program's data: the pages are
// only read in, or copied, when first used, so that start-up never whitens them.
struct toile {
    uint32_t p[HAUTEUR][LARGEUR];
};
static constexpr toile toile_blanche() {
    toile t{};
    for (auto& ligne : t.p)
        for (uint32_t& p : ligne) p = BLANC;
    return t;
}
static constinit toile pixels = toile_blanche();
uint32_t (*dessin)[LARGEUR] = pixels.p;

static bool touche = true;   // pixels written behind the renderer's back
static bool blanche = true;  // nothing drawn since the picture was white

void rendu_efface() {
    if (blanche) return;  // the start-up's reset leaves the data's pages alone
    for (auto& ligne : pixels.p)
        for (uint32_t& p : ligne) p = BLANC;
    touche = blanche = true;
}

void rendu_point(int x, int y) {
    pixels.p[y][x] = NOIR;
    touche = true;
    blanche = false;
}

// The renderer, given the picture when it is first loaded; null without it.
static const module_x11* rendu() {
    static const module_x11* m = [] {
        const module_x11* t = charge_x11();
        if (t) t->toile(pixels.p, &touche);
        return t;
    }();
    return m;
}

zone rendu_texte(int x, int y, const char* texte) {
    const module_x11* m = rendu();
    if (!m) return zone{0, 0, 0, 0};  // no text without a renderer
    blanche = false;
    return m->texte(x, y, texte);
}

int rendu_png(FILE* f) {
    const module_x11* m = rendu();
    return m ? m->png(f) : EIO;
}

const char* rendu_sans_png() { return rendu() ? nullptr : "tavelo est construit sans Cairo"; }
