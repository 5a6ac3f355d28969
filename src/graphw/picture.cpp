// The picture: kept for the whole run, drawn by the commands, shown by the
// window and written by ECRIREDESSIN. Cairo draws its text and writes it.
#include "graphw/picture.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/ecriture.h"
#include "graphw/graphw.h"

#ifdef TAVELO_CAIRO
#include <cairo.h>
#ifdef TAVELO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#endif

uint32_t dessin[HAUTEUR][LARGEUR];
std::mutex dessin_verrou;

static zone change = {0, 0, 0, 0};  // changed since the window last took it
static bool touche = false;         // pixels written behind Cairo's back

static void blanchit() {
    for (auto& ligne : dessin)
        for (uint32_t& p : ligne) p = BLANC;
}
static const bool blanc_au_depart = (blanchit(), true);

// Adds a rectangle, clipped to the picture, to the changed part; true when
// that part was empty, so that the window is to be woken.
static bool etend(int x0, int y0, int x1, int y1) {
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 > LARGEUR) x1 = LARGEUR;
    if (y1 > HAUTEUR) y1 = HAUTEUR;
    if (x0 >= x1 || y0 >= y1) return false;
    bool vide = change.x0 >= change.x1;
    if (vide) {
        change = zone{x0, y0, x1, y1};
    } else {
        if (x0 < change.x0) change.x0 = x0;
        if (y0 < change.y0) change.y0 = y0;
        if (x1 > change.x1) change.x1 = x1;
        if (y1 > change.y1) change.y1 = y1;
    }
    return vide;
}

zone prend_changements(uint32_t (*copie)[LARGEUR]) {
    std::lock_guard<std::mutex> l(dessin_verrou);
    zone z = change;
    change = zone{0, 0, 0, 0};
    for (int y = z.y0; y < z.y1; y++)
        memcpy(&copie[y][z.x0], &dessin[y][z.x0], (size_t)(z.x1 - z.x0) * sizeof(uint32_t));
    return z;
}

uint32_t pixel_dessin(int x, int y) {
    if (x < 0 || y < 0 || x >= LARGEUR || y >= HAUTEUR) return BLANC;
    std::lock_guard<std::mutex> l(dessin_verrou);
    return dessin[y][x] & 0xFFFFFF;  // the top byte is unused and may hold anything
}

int init_graph() {
    width = LARGEUR;
    height = HAUTEUR;
    return fenetre_ouvre() ? 1 : 0;
}

void plot(int x, int y) {
    if (x < 0 || y < 0 || x >= LARGEUR || y >= HAUTEUR) return;
    bool reveil;
    {
        std::lock_guard<std::mutex> l(dessin_verrou);
        dessin[y][x] = NOIR;
        touche = true;
        reveil = etend(x, y, x + 1, y + 1);
    }
    if (reveil) fenetre_signale(false);
}

void fin_commande() {
    bool a_montrer;
    {
        std::lock_guard<std::mutex> l(dessin_verrou);
        a_montrer = change.x0 < change.x1;
    }
    if (a_montrer) fenetre_signale(true);
}

void reset_graph() {
    {
        std::lock_guard<std::mutex> l(dessin_verrou);
        blanchit();
        touche = true;
        etend(0, 0, LARGEUR, HAUTEUR);
    }
    fenetre_signale(true);
    C = coord{0, 0, 0};
    scale = 0;
}

#ifdef TAVELO_CAIRO

static cairo_surface_t* surface = nullptr;
static cairo_t* cr = nullptr;
static double ascent, hauteur_texte;  // of the default font, pixels

// Cairo's view of the picture, made on first use; null if Cairo cannot have it.
static cairo_surface_t* surface_prete() {
    if (!surface) {
        if (cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, LARGEUR) != LARGEUR * 4)
            return nullptr;
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            (unsigned char*)dessin, CAIRO_FORMAT_RGB24, LARGEUR, HAUTEUR, LARGEUR * 4);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        surface = s;
    }
    if (touche) {
        cairo_surface_mark_dirty(surface);
        touche = false;
    }
    return surface;
}

// At exit: Cairo and the font library let go of what they hold, so that a
// leak checker sees only real leaks.
static void libere_cairo() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
    cairo_debug_reset_static_data();
#ifdef TAVELO_FONTCONFIG
    FcFini();
#endif
}

// The drawing context for names: black, the default face and size, and no
// grey edges, so that the picture stays black on white.
static cairo_t* contexte() {
    if (cr) return cr;
    if (!surface_prete()) return nullptr;
    static bool libere_a_la_fin = (atexit(libere_cairo), true);
    (void)libere_a_la_fin;
    cairo_t* c = cairo_create(surface);
    if (cairo_status(c) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(c);
        return nullptr;
    }
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(c, o);
    cairo_font_options_destroy(o);
    cairo_set_source_rgb(c, 0, 0, 0);
    cairo_font_extents_t fe;
    cairo_font_extents(c, &fe);
    ascent = fe.ascent;
    hauteur_texte = fe.height;
    cr = c;
    return cr;
}

// Names are bytes; Cairo wants UTF-8. Each byte is read as Latin-1.
static void en_utf8(const char* texte, char* sortie, size_t cap) {
    size_t k = 0;
    for (const unsigned char* p = (const unsigned char*)texte; *p; p++) {
        if (*p < 0x80) {
            if (k + 1 >= cap) break;
            sortie[k++] = (char)*p;
        } else {
            if (k + 2 >= cap) break;
            sortie[k++] = (char)(0xC0 | (*p >> 6));
            sortie[k++] = (char)(0x80 | (*p & 0x3F));
        }
    }
    sortie[k] = 0;
}

void draw_string(int x, int y, const char* texte) {
    // A name that starts this far off cannot reach the picture.
    if (!texte || x >= LARGEUR || y >= HAUTEUR || x < -4 * LARGEUR || y < -4 * HAUTEUR) return;
    char utf8[2 * 255 + 1];
    en_utf8(texte, utf8, sizeof utf8);
    bool reveil;
    {
        std::lock_guard<std::mutex> l(dessin_verrou);
        cairo_t* c = contexte();
        if (!c) return;
        cairo_text_extents_t te;
        cairo_text_extents(c, utf8, &te);
        cairo_move_to(c, x, y + ascent);  // the top-left corner of the text on (x, y)
        cairo_show_text(c, utf8);
        cairo_surface_flush(surface);
        if (cairo_status(c) != CAIRO_STATUS_SUCCESS) {  // a fresh context next time
            cairo_destroy(c);
            cr = nullptr;
        }
        int x0 = x + (int)te.x_bearing - 2, x1 = x + (int)(te.x_bearing + te.width) + 3;
        if (te.x_advance > te.x_bearing + te.width) x1 = x + (int)te.x_advance + 3;
        reveil = etend(x0, y - 2, x1, y + (int)hauteur_texte + 3);
    }
    if (reveil) fenetre_signale(false);
}

static cairo_status_t ecrit_png(void* f, const unsigned char* data, unsigned int n) {
    return fwrite(data, 1, n, (FILE*)f) == n ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// The picture goes through the survey files' writer: beside the file and put
// in its place, so that a failed write leaves the old file as it was.
void ecriredessin(const char* fichier) {
    ecriture e;
    if (!ecriture_ouvre(e, fichier)) return;
    cairo_surface_t* s = surface_prete();
    errno = 0;
    if (!s || cairo_surface_write_to_png_stream(s, ecrit_png, e.f) != CAIRO_STATUS_SUCCESS) {
        ecriture_abandonne(e, fichier, errno ? errno : EIO);
        return;
    }
    ecriture_ferme(e, fichier);
}

#else

void draw_string(int, int, const char*) {}  // no text without a renderer

void ecriredessin(const char*) {
    printf("# Le dessin ne peut pas etre enregistre: tavelo est construit sans Cairo\n");
}

#endif
