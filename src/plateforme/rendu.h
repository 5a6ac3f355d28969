// The picture's platform side: the pixels it is made of, the names drawn into
// it in the platform's own font, and its encoding as a PNG file. Every call
// but rendu_sans_png is made with the picture's lock held.
#pragma once

#include <cstdio>

#include "plateforme/pixels.h"

// Pixel (x, y), inside the picture, to black.
void rendu_point(int x, int y);

// The whole picture white.
void rendu_efface();

// Draws texte (bytes, read as Latin-1) black, its top-left corner at pixel
// (x, y), clipped to the picture; returns the rectangle that it may have
// changed, before clipping (empty when nothing was drawn).
zone rendu_texte(int x, int y, const char* texte);

// Writes the picture as an opaque PNG on f: 0, or an errno value.
int rendu_png(FILE* f);

// Null, or why this build cannot write the picture (the end of a "# " line).
const char* rendu_sans_png();
