// The picture with Cairo: its pixels, which the program keeps, are an image
// surface's; Cairo draws the names in the default face and writes the PNG.
#include <cairo.h>

#include <cerrno>
#include <cstdlib>

#include "plateforme/module.h"

#ifdef TAVELO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

static uint32_t (*pixels)[LARGEUR];
static bool* touche;  // pixels written behind Cairo's back

void rendu_cairo_toile(uint32_t (*p)[LARGEUR], bool* t) {
    pixels = p;
    touche = t;
}

static cairo_surface_t* surface = nullptr;
static cairo_t* cr = nullptr;
static double ascent, hauteur_texte;  // of the default font, pixels

// Cairo's view of the picture, made on first use; null if Cairo cannot have it.
static cairo_surface_t* surface_prete() {
    if (!surface) {
        if (cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, LARGEUR) != LARGEUR * 4)
            return nullptr;
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            (unsigned char*)pixels, CAIRO_FORMAT_RGB24, LARGEUR, HAUTEUR, LARGEUR * 4);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        surface = s;
    }
    if (*touche) {
        cairo_surface_mark_dirty(surface);
        *touche = false;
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

zone rendu_cairo_texte(int x, int y, const char* texte) {
    char utf8[2 * 255 + 1];
    en_utf8(texte, utf8, sizeof utf8);
    cairo_t* c = contexte();
    if (!c) return zone{0, 0, 0, 0};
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
    return zone{x0, y - 2, x1, y + (int)hauteur_texte + 3};
}

static cairo_status_t ecrit_png(void* f, const unsigned char* data, unsigned int n) {
    return fwrite(data, 1, n, (FILE*)f) == n ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

int rendu_cairo_png(FILE* f) {
    cairo_surface_t* s = surface_prete();
    errno = 0;
    if (!s || cairo_surface_write_to_png_stream(s, ecrit_png, f) != CAIRO_STATUS_SUCCESS)
        return errno ? errno : EIO;
    return 0;
}
