// tavelo-x11.so's entry: the window and the picture's renderer in one table.
#include "plateforme/module.h"

extern "C" __attribute__((visibility("default"))) const module_x11* tavelo_module_x11() {
    static const module_x11 table = {rendu_cairo_toile, x11_fenetre_ouvre, x11_fenetre_signale,
                                     rendu_cairo_texte, rendu_cairo_png};
    return &table;
}
