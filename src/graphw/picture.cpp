// The picture: kept for the whole run, drawn by the commands, shown by the
// window and written by ECRIREDESSIN. The platform's renderer holds its
// pixels, draws its names and encodes it (plateforme/rendu.h).
#include "graphw/picture.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphw/graphw.h"
#include "plateforme/fenetre.h"
#include "plateforme/fichier.h"
#include "plateforme/rendu.h"

std::mutex dessin_verrou;


// Without a window nobody looks at the picture until it is read or saved: the
// names wait until then, so that a session that never shows or saves it never
// loads a font. Names and points only ever turn pixels black, so drawing the
// names later gives the same pixels.
struct nom_en_attente {
    int x, y;
    std::string texte;
};
static struct {
    zone change;  // changed since the window last took it
    bool fenetre_ouverte;
    std::vector<nom_en_attente> en_attente;
    bool blanc;  // nothing drawn since the picture was last made white
} img;
constexpr size_t MAXATTENTE = 100000;  // names kept waiting at most

// Adds a rectangle, clipped to the picture, to the changed part; true when
// that part was empty, so that the window is to be woken.
static bool etend(int x0, int y0, int x1, int y1) {
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > LARGEUR) x1 = LARGEUR;
    if (y1 > HAUTEUR) y1 = HAUTEUR;
    if (x0 >= x1 || y0 >= y1) return false;
    bool vide = img.change.x0 >= img.change.x1;
    if (vide) {
        img.change = zone{x0, y0, x1, y1};
    } else {
        if (x0 < img.change.x0) img.change.x0 = x0;
        if (y0 < img.change.y0) img.change.y0 = y0;
        if (x1 > img.change.x1) img.change.x1 = x1;
        if (y1 > img.change.y1) img.change.y1 = y1;
    }
    return vide;
}

// Draws the names that wait; dessin_verrou held.
static void dessine_en_attente() {
    for (const nom_en_attente& n : img.en_attente) {
        zone z = rendu_texte(n.x, n.y, n.texte.c_str());
        img.blanc = false;
        etend(z.x0, z.y0, z.x1, z.y1);
    }
    img.en_attente.clear();
}

zone prend_changements(uint32_t (*copie)[LARGEUR]) {
    std::lock_guard<std::mutex> l(dessin_verrou);
    dessine_en_attente();
    zone z = img.change;
    img.change = zone{0, 0, 0, 0};
    for (int y = z.y0; y < z.y1; y++)
        memcpy(&copie[y][z.x0], &dessin[y][z.x0], (size_t)(z.x1 - z.x0) * sizeof(uint32_t));
    return z;
}

void prend_tout(uint32_t (*copie)[LARGEUR]) {
    std::lock_guard<std::mutex> l(dessin_verrou);
    dessine_en_attente();
    memcpy(copie, dessin, sizeof(uint32_t) * HAUTEUR * LARGEUR);
}

uint32_t pixel_dessin(int x, int y) {
    if (x < 0 || y < 0 || x >= LARGEUR || y >= HAUTEUR) return BLANC;
    std::lock_guard<std::mutex> l(dessin_verrou);
    dessine_en_attente();
    return dessin[y][x] & 0xFFFFFF;  // the top byte is unused and may hold anything
}

int init_graph() {
    img.fenetre_ouverte = fenetre_ouvre(prise_image{prend_changements, prend_tout});
    return img.fenetre_ouverte ? 1 : 0;
}

void plot(int x, int y) {
    if (x < 0 || y < 0 || x >= LARGEUR || y >= HAUTEUR) return;
    bool reveil;
    {
        std::lock_guard<std::mutex> l(dessin_verrou);
        rendu_point(x, y);
        img.blanc = false;
        reveil = etend(x, y, x + 1, y + 1);
    }
    if (reveil) fenetre_signale(false);
}

void draw_string(int x, int y, const char* texte) {
    // A name that starts this far off cannot reach the picture.
    if (!texte || x >= LARGEUR || y >= HAUTEUR || x < -4 * LARGEUR || y < -4 * HAUTEUR) return;
    bool reveil;
    {
        std::lock_guard<std::mutex> l(dessin_verrou);
        if (!img.fenetre_ouverte) {
            if (img.en_attente.size() == MAXATTENTE) dessine_en_attente();
            img.en_attente.push_back(nom_en_attente{x, y, texte});
            return;
        }
        zone z = rendu_texte(x, y, texte);
        img.blanc = false;
        reveil = etend(z.x0, z.y0, z.x1, z.y1);
    }
    if (reveil) fenetre_signale(false);
}

void fin_commande() {
    bool a_montrer;
    {
        std::lock_guard<std::mutex> l(dessin_verrou);
        a_montrer = img.change.x0 < img.change.x1;
    }
    if (a_montrer) fenetre_signale(true);
}

void reset_graph() {
    {
        std::lock_guard<std::mutex> l(dessin_verrou);
        img.en_attente.clear();
        if (!img.blanc) rendu_efface();  // a white picture stays as it is
        img.blanc = true;
        etend(0, 0, LARGEUR, HAUTEUR);
    }
    fenetre_signale(true);
    carte.C = coord{0, 0, 0};
    carte.scale = 0;
}

// The picture goes through the survey files' writer: beside the file and put
// in its place, so that a failed write leaves the old file as it was.
void ecriredessin(const char* fichier) {
    if (const char* raison = rendu_sans_png()) {
        printf("# Le dessin ne peut pas etre enregistre: %s\n", raison);
        return;
    }
    ecriture e;
    if (!ecriture_ouvre(e, fichier)) return;
    int err;
    {
        std::lock_guard<std::mutex> l(dessin_verrou);
        dessine_en_attente();
        err = rendu_png(e.f);
    }
    if (err) {
        ecriture_abandonne(e, fichier, err);
        return;
    }
    ecriture_ferme(e, fichier);
}

void cmd_ecriredessin(const commande& c) { ecriredessin(c.args[0]); }
