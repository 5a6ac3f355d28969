// The picture as the platform holds it: HAUTEUR rows of LARGEUR pixels, one
// 0xXXRRGGBB a pixel (top byte unused), top row first.
#pragma once

#include <cstdint>

constexpr int LARGEUR = 544;  // pixels of the picture, as the mapping's width
constexpr int HAUTEUR = 375;  // and height
constexpr uint32_t NOIR = 0x000000;
constexpr uint32_t BLANC = 0xFFFFFF;

// Where the renderer keeps the pixels (plateforme/rendu.h).
extern uint32_t (*dessin)[LARGEUR];

// A rectangle of pixels, x0 <= x < x1 and y0 <= y < y1; empty when x0 >= x1.
struct zone {
    int x0, y0, x1, y1;
};
