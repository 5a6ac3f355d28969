#include "commands/settings.h"

#include <cstdarg>
#include <cstring>

reglages reg = {0, 0, 1.0, 0.0015, 0.2, 2.0, 0.002, 0.00002, 0.003, 0.0001, 0, 0, 0, 0.3, 0, "SIMULT"};
sorties sortie;

const char* const adresse_contact = "tavelo@example.org";

void journal(const char* fmt, ...) {
    if (!sortie.out) return;
    va_list ap;
    va_start(ap, fmt);
    vfprintf(sortie.out, fmt, ap);
    va_end(ap);
    fflush(sortie.out);
}

void affiche(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // The journal first, flushed: a result on the screen is one already kept,
    // whatever ends the process next.
    if (sortie.out) {
        va_list aq;
        va_copy(aq, ap);
        vfprintf(sortie.out, fmt, aq);
        va_end(aq);
        fflush(sortie.out);
    }
    vprintf(fmt, ap);
    va_end(ap);
}

void reset_settings() {
    reg.h = 0;
    reg.CL = 0;
    reg.coef = 1.0;
    reg.eps = 0.0015;
    reg.Tx = 0.2;
    reg.paires = 2.0;
    reg.sigmad = 0.002;
    reg.sigmad1 = 0.00002;
    reg.sigmaangle = 0.003;
    reg.eqstop = 0.0001;
    reg.ecartstop = 0;
    reg.deplinit = 0;
    reg.flag_varsimul = 0;
    reg.echelle = 0.3;
    reg.vitessedg = 0;
    strcpy(reg.algo, "SIMULT");
    if (sortie.out) fclose(sortie.out);
    sortie.out = nullptr;
}
