// The picture of the web build: the program keeps its pixels; in a page the
// names are drawn by the browser (an OffscreenCanvas, on the thread that draws)
// into those pixels, black on white without grey edges; the PNG is written by
// stb_image_write. Under node there is no font: the picture has no names.
#include <emscripten.h>

#include <cerrno>
#include <cstdio>

#include "plateforme/rendu.h"
#include "plateforme/web.h"

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

// The picture, made white at start-up: a white picture in the program's data
// would be 800 KB more for the page to load.
static struct {
    uint32_t p[HAUTEUR][LARGEUR];
} pixels;
uint32_t (*dessin)[LARGEUR] = pixels.p;

// The boxes of the names drawn since the picture was last made white, for the
// page's tests, which compare the rest of the picture with another build's.
constexpr int MAXNOMS = 4096;
static int noms[MAXNOMS][4];
static int nnoms;

void rendu_efface() {
    nnoms = 0;
    for (auto& ligne : pixels.p)
        for (uint32_t& p : ligne) p = BLANC;
}

void rendu_point(int x, int y) { pixels.p[y][x] = NOIR; }

// Draws texte (UTF-16 from Latin-1 bytes) with its top-left corner at (x, y):
// every pixel that the font covers by half or more turns black. Writes the
// box it may have changed in z.
EM_JS(void, texte_page, (int x, int y, const char* texte, uint32_t* image, int larg, int haut, int* z), {
    var s = "";
    for (var p = texte; HEAPU8[p]; p++) s += String.fromCharCode(HEAPU8[p]);
    if (!self.tavelo_toile) {
        self.tavelo_toile = new OffscreenCanvas(4 * larg, 64);
        var c = self.tavelo_toile.getContext("2d", {willReadFrequently: true});
        c.font = '10px "DejaVu Sans", sans-serif';
        c.textBaseline = "top";
        self.tavelo_ctx = c;
    }
    var c = self.tavelo_ctx;
    var m = c.measureText(s);
    var w = Math.min(Math.ceil(m.width) + 2, self.tavelo_toile.width), h = 16;
    c.fillStyle = "#fff";
    c.fillRect(0, 0, w, h);
    c.fillStyle = "#000";
    c.fillText(s, 0, 0);
    var d = c.getImageData(0, 0, w, h).data;
    var base = image >> 2;
    for (var j = 0; j < h; j++) {
        var yy = y + j;
        if (yy < 0 || yy >= haut) continue;
        for (var i = 0; i < w; i++) {
            var xx = x + i;
            if (xx < 0 || xx >= larg) continue;
            if (d[4 * (j * w + i)] < 128) HEAPU32[base + yy * larg + xx] = 0;
        }
    }
    HEAP32[(z >> 2) + 0] = x - 2;
    HEAP32[(z >> 2) + 1] = y - 2;
    HEAP32[(z >> 2) + 2] = x + w + 3;
    HEAP32[(z >> 2) + 3] = y + h + 3;
});

extern "C" {
EMSCRIPTEN_KEEPALIVE int tavelo_nnoms() { return nnoms; }
EMSCRIPTEN_KEEPALIVE int* tavelo_noms() { return &noms[0][0]; }
}

zone rendu_texte(int x, int y, const char* texte) {
    if (web_node() || !*texte) return zone{0, 0, 0, 0};
    int z[4];
    texte_page(x, y, texte, &pixels.p[0][0], LARGEUR, HAUTEUR, z);
    if (nnoms < MAXNOMS) {
        for (int k = 0; k < 4; k++) noms[nnoms][k] = z[k];
        nnoms++;
    }
    return zone{z[0], z[1], z[2], z[3]};
}

static const bool blanche = (rendu_efface(), true);

static void ecrit(void* f, void* octets, int n) { fwrite(octets, 1, (size_t)n, (FILE*)f); }

int rendu_png(FILE* f) {
    // RGB rows, top first, from the 0x00RRGGBB pixels.
    static unsigned char rgb[HAUTEUR][LARGEUR][3];
    for (int y = 0; y < HAUTEUR; y++)
        for (int x = 0; x < LARGEUR; x++) {
            uint32_t p = pixels.p[y][x];
            rgb[y][x][0] = (unsigned char)(p >> 16);
            rgb[y][x][1] = (unsigned char)(p >> 8);
            rgb[y][x][2] = (unsigned char)p;
        }
    stbi_write_png_compression_level = 9;
    errno = 0;
    if (!stbi_write_png_to_func(ecrit, f, LARGEUR, HAUTEUR, 3, rgb, LARGEUR * 3))
        return errno ? errno : ENOMEM;
    return ferror(f) ? (errno ? errno : EIO) : 0;
}

const char* rendu_sans_png() { return nullptr; }
