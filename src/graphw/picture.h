// The retained picture behind the plot window, shared by the drawing thread
// (every command) and the window thread, which only reads it.
#pragma once

#include <cstdint>
#include <mutex>

constexpr int LARGEUR = 544;  // pixels of the picture, as the mapping's width
constexpr int HAUTEUR = 375;  // and height
constexpr uint32_t NOIR = 0x000000;
constexpr uint32_t BLANC = 0xFFFFFF;

// One pixel 0xXXRRGGBB per position (top byte unused), row by row: HAUTEUR
// rows of LARGEUR pixels, where the renderer keeps them (plateforme/rendu.h).
// Guarded by dessin_verrou.
extern uint32_t (*dessin)[LARGEUR];
extern std::mutex dessin_verrou;

// A rectangle of pixels, x0 <= x < x1 and y0 <= y < y1; empty when x0 >= x1.
struct zone {
    int x0, y0, x1, y1;
};

// Copies into copie the part of the picture changed since the previous call
// and returns it (empty when nothing changed). Window thread.
zone prend_changements(uint32_t (*copie)[LARGEUR]);

// The whole picture into copie, the names that wait drawn first. Window
// thread, when it starts.
void prend_tout(uint32_t (*copie)[LARGEUR]);

// The colour of pixel (x, y) of the picture, for tests.
uint32_t pixel_dessin(int x, int y);
