// The picture and the window. Without a display nothing is shown.
#include <cstdio>

#include "graphw/graphw.h"

int init_graph() { return 0; }
void plot(int, int) {}
void draw_string(int, int, const char*) {}
void fin_commande() {}
void ecriredessin(const char*) { printf("# Le dessin ne peut pas etre enregistre\n"); }
void reset_graph() {
    C = coord{0, 0, 0};
    scale = 0;
}
