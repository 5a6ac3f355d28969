// The plot: a picture of width x height pixels beside the console, the mapping
// from ground coordinates to its pixels, and the three drawing operations.
#pragma once

#include "commands/commande.h"

#include "commands/commande.h"
#include "plateforme/pixels.h"
#include "survey/tables.h"

// The mapping, set by init_resoudre: centre of the known points, pixels per metre.
struct carte_t {
    coord C;
    double scale;
};
extern carte_t carte;

// Opens the window once, when a display can be had. 1 when a window is shown.
int init_graph();

// Sets pixel (x, y) of the picture to black; origin top-left, y downwards.
void plot(int x, int y);

// Draws a name with its top-left corner at pixel (x, y).
void draw_string(int x, int y, const char* texte);

// Column and row of a ground position, truncated toward zero. Only meaningful
// for finite mapped values; plotpoint checks that before calling them.
int xgraph(double x);
int ygraph(double y);

// One pixel at the mapped position of c; nothing when that is not finite.
void plotpoint(coord c);

// plotpoint, then the name with its top-left corner on that pixel.
void plotpointname(coord c, const char* nom);

// Called by the input loop after each command: the window shows the picture.
void fin_commande();

// ECRIREDESSIN: writes the picture as a PNG file.
void ecriredessin(const char* fichier);

// Back to a white picture and the start-up mapping.
void reset_graph();

// The commands, on the file named by argument 0.
void cmd_ecriredessin(const commande& c);
