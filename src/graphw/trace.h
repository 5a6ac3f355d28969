// A record of the drawing calls, for tests: what was drawn, where, in order.
#pragma once

constexpr int MAXTRACE = 4096;

struct appel_dessin {
    char quoi;      // 'P' pixel, 'T' text
    int x, y;
    char texte[32];
};

struct traces {
    bool active;
    appel_dessin trace[MAXTRACE];
    int ntrace;
};
extern traces tra;

void trace_efface();
