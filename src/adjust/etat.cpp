#include "adjust/etat.h"

resolution res;

void depart_au_centre() {
    for (int p = 0; p < res.npt; p++)
        if (!connu(res.estim[p])) res.estim[p] = res.C;
}
