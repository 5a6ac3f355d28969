// A record of the drawing calls, for tests: what was drawn, where, in order.
#pragma once

constexpr int MAXTRACE = 4096;

struct appel_dessin {
    char quoi;      // 'P' pixel, 'T' text
    int x, y;
    char texte[32];
};

extern bool trace_active;
extern appel_dessin trace[MAXTRACE];
extern int ntrace;

void trace_efface();
