// The retained picture: pixels, names, and its PNG file.
#include "graphw/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graphw/graphw.h"
#include "commands/remise.h"

#ifdef TAVELO_CAIRO
#include <cairo.h>
#endif

namespace {

struct Dessin : testing::Test {
    void SetUp() override { remise_a_zero(); }
};

int noirs_dans(int x0, int y0, int x1, int y1) {
    int k = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) k += pixel_dessin(x, y) != BLANC;
    return k;
}

}  // namespace

TEST_F(Dessin, PlotSetsOnePixelBlackAndKeepsIt) {
    EXPECT_EQ(noirs_dans(0, 0, LARGEUR, HAUTEUR), 0);
    plot(0, 0);
    plot(543, 374);
    plot(272, 187);
    plot(272, 187);
    EXPECT_EQ(pixel_dessin(272, 187), NOIR);
    EXPECT_EQ(pixel_dessin(0, 0), NOIR);
    EXPECT_EQ(pixel_dessin(543, 374), NOIR);
    EXPECT_EQ(noirs_dans(0, 0, LARGEUR, HAUTEUR), 3);
    // Off the picture: clipped, nothing else touched.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {544, 0}, {0, 375}, {-2000000000, 2000000000}})
        plot(x, y);
    EXPECT_EQ(noirs_dans(0, 0, LARGEUR, HAUTEUR), 3);
    fin_commande();  // no window: nothing to show, nothing lost
    EXPECT_EQ(pixel_dessin(272, 187), NOIR);
}

TEST_F(Dessin, ChangesAreHandedOverOnce) {
    static uint32_t copie[HAUTEUR][LARGEUR];
    prend_changements(copie);
    plot(10, 20);
    plot(30, 5);
    zone z = prend_changements(copie);
    EXPECT_EQ(z.x0, 10);
    EXPECT_EQ(z.y0, 5);
    EXPECT_EQ(z.x1, 31);
    EXPECT_EQ(z.y1, 21);
    EXPECT_EQ(copie[20][10], NOIR);
    EXPECT_EQ(copie[5][30], NOIR);
    EXPECT_EQ(copie[5][10], BLANC);
    z = prend_changements(copie);
    EXPECT_GE(z.x0, z.x1);
}

#ifdef TAVELO_CAIRO

TEST_F(Dessin, NameHangsBelowAndRightOfItsCorner) {
    draw_string(100, 50, "B12");
    int n = noirs_dans(100, 50, 140, 66);
    EXPECT_GT(n, 15);
    EXPECT_EQ(noirs_dans(0, 0, LARGEUR, HAUTEUR), n) << "ink outside the text box";
    // Its upper-left ink is close to the corner: not centred, not on the baseline.
    int haut = HAUTEUR, gauche = LARGEUR;
    for (int y = 0; y < HAUTEUR; y++)
        for (int x = 0; x < LARGEUR; x++)
            if (pixel_dessin(x, y) != BLANC) {
                if (y < haut) haut = y;
                if (x < gauche) gauche = x;
            }
    EXPECT_LE(haut - 50, 4);
    EXPECT_LE(gauche - 100, 2);
    // Pure black on white.
    for (int y = 50; y < 66; y++)
        for (int x = 100; x < 140; x++) {
            uint32_t p = pixel_dessin(x, y);
            EXPECT_TRUE(p == NOIR || p == BLANC) << x << "," << y;
        }
}

TEST_F(Dessin, NamesAccumulateOverPixels) {
    plot(200, 100);
    draw_string(195, 95, "M");  // drawn over the pixel: the pixel stays
    EXPECT_EQ(pixel_dessin(200, 100), NOIR);
    draw_string(540, 370, "LONGNOM");  // clipped at the edges
    draw_string(-30, -5, "GAUCHE");
    EXPECT_GT(noirs_dans(540, 370, LARGEUR, HAUTEUR), 0);
    EXPECT_GT(noirs_dans(0, 0, 20, 10), 0);
}

// Without a window the names wait until the picture is read, handed over or
// saved: a point drawn after a name, inside its box, stays, as if the two
// were drawn in turn; a name drawn before the picture is cleared leaves nothing,
// and one drawn after it is handed over with its rectangle.
TEST_F(Dessin, NamesWaitingKeepThePointsDrawnMeanwhile) {
#ifdef TAVELO_CAIRO
    static uint32_t avant[HAUTEUR][LARGEUR], copie[HAUTEUR][LARGEUR];
    draw_string(100, 50, "B12");
    for (int y = 0; y < HAUTEUR; y++)
        for (int x = 0; x < LARGEUR; x++) avant[y][x] = pixel_dessin(x, y);
    // A pixel inside the name's box that the name leaves white: a name drawn
    // late must not paint it over.
    int bx = -1, by = -1;
    for (int y = 52; y < 64 && bx < 0; y++)
        for (int x = 101; x < 120 && bx < 0; x++)
            if (avant[y][x] == BLANC) bx = x, by = y;
    ASSERT_GE(bx, 0);
    remise_a_zero();
    draw_string(100, 50, "B12");
    plot(bx, by);
    plot(300, 200);
    avant[by][bx] = avant[200][300] = NOIR;
    int differents = 0;
    for (int y = 0; y < HAUTEUR; y++)
        for (int x = 0; x < LARGEUR; x++) differents += pixel_dessin(x, y) != avant[y][x];
    EXPECT_EQ(differents, 0);
    draw_string(10, 10, "EFFACE");
    remise_a_zero();
    EXPECT_EQ(noirs_dans(0, 0, LARGEUR, HAUTEUR), 0);
    prend_changements(copie);
    draw_string(200, 100, "Z");
    zone z = prend_changements(copie);
    EXPECT_LE(z.x0, 200);
    EXPECT_LE(z.y0, 100);
    EXPECT_GT(z.x1, 205);
    EXPECT_GT(z.y1, 105);
    EXPECT_GT(noirs_dans(200, 100, 215, 116), 0);
#else
    GTEST_SKIP() << "no names without Cairo";
#endif
}

TEST_F(Dessin, BytesThatAreNotUtf8StillDrawAndSpoilNothing) {
    draw_string(10, 10, "\xE9\xFF\x80");
    EXPECT_GT(noirs_dans(10, 10, 50, 26), 0);
    draw_string(10, 100, "A");
    EXPECT_GT(noirs_dans(10, 100, 30, 116), 0);
}

namespace {

struct Repertoire : Dessin {
    char dir[64] = "/tmp/tavelo-picture-XXXXXX";
    std::string avant;
    void SetUp() override {
        Dessin::SetUp();
        ASSERT_TRUE(mkdtemp(dir));
        char buf[4096];
        ASSERT_TRUE(getcwd(buf, sizeof buf));
        avant = buf;
        ASSERT_EQ(chdir(dir), 0);
    }
    void TearDown() override {
        ASSERT_EQ(chdir(avant.c_str()), 0);
        std::string cmd = std::string("rm -rf ") + dir;
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    int fichiers() {
        std::string cmd = std::string("ls -A ") + dir + " | wc -l";
        FILE* p = popen(cmd.c_str(), "r");
        int n = -1;
        if (p) {
            if (fscanf(p, "%d", &n) != 1) n = -1;
            pclose(p);
        }
        return n;
    }
};

void ecrit(const char* nom, const char* texte) {
    FILE* f = fopen(nom, "w");
    fputs(texte, f);
    fclose(f);
}

std::string lit(const char* nom) {
    std::string s;
    FILE* f = fopen(nom, "r");
    if (!f) return "<absent>";
    int c;
    while ((c = getc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

}  // namespace

TEST_F(Repertoire, PngHoldsThePictureExactly) {
    plot(272, 187);
    plot(0, 374);
    draw_string(272, 187, "E");
    ecrit("DESSIN.PNG", "ancien");
    chmod("DESSIN.PNG", 0640);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ecriredessin("DESSIN.PNG");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(fichiers(), 1) << "nothing left beside the file";
    struct stat st;
    ASSERT_EQ(stat("DESSIN.PNG", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "a rewritten file keeps its mode";

    cairo_surface_t* s = cairo_image_surface_create_from_png("DESSIN.PNG");
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(cairo_image_surface_get_width(s), 544);
    ASSERT_EQ(cairo_image_surface_get_height(s), 375);
    const unsigned char* d = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s), differents = 0;
    for (int y = 0; y < HAUTEUR; y++)
        for (int x = 0; x < LARGEUR; x++) {
            uint32_t p;
            memcpy(&p, d + y * stride + x * 4, 4);
            differents += (p & 0xFFFFFF) != pixel_dessin(x, y);
        }
    EXPECT_EQ(differents, 0);
    cairo_surface_destroy(s);
    EXPECT_EQ(pixel_dessin(0, 374), NOIR);
}

TEST_F(Repertoire, FileThatCannotBeWrittenIsReportedAndLeftAlone) {
    plot(1, 1);
    ecrit("FIGE.PNG", "ancien");
    chmod("FIGE.PNG", 0444);
    mkdir("REP.PNG", 0755);
    bool root = geteuid() == 0;  // root writes anywhere: only the missing directory applies
    struct {
        const char* nom;
        const char* erreur;
    } cas[] = {
        {"ABSENT/X.PNG", "ABSENT/X.PNG: No such file or directory\n"},
        {"", "No such file or directory\n"},
        {"REP.PNG", "REP.PNG: Is a directory\n"},
        {"FIGE.PNG", root ? nullptr : "FIGE.PNG: Permission denied\n"},
    };
    for (auto& c : cas) {
        if (!c.erreur) continue;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        ecriredessin(c.nom);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.nom;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.erreur) << c.nom;
    }
    if (!root) {
        EXPECT_EQ(lit("FIGE.PNG"), "ancien");
    }
    EXPECT_EQ(fichiers(), 2) << "nothing left beside the files";
}

#else

TEST_F(Dessin, WithoutCairoThePictureCannotBeSaved) {
    testing::internal::CaptureStdout();
    ecriredessin("DESSIN.PNG");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "# Le dessin ne peut pas etre enregistre: tavelo est construit sans Cairo\n");
}

#endif
