// The retained picture behind the plot window, shared by the drawing thread
// (every command) and the window thread, which only reads it.
#pragma once

#include <cstdint>
#include <mutex>

#include "plateforme/pixels.h"

// Guards the pixels (dessin) and what waits to be drawn into them.
extern std::mutex dessin_verrou;

// Copies into copie the part of the picture changed since the previous call
// and returns it (empty when nothing changed). Window thread.
zone prend_changements(uint32_t (*copie)[LARGEUR]);

// The whole picture into copie, the names that wait drawn first. Window
// thread, when it starts.
void prend_tout(uint32_t (*copie)[LARGEUR]);

// The colour of pixel (x, y) of the picture, for tests.
uint32_t pixel_dessin(int x, int y);
