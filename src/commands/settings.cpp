#include "commands/settings.h"

#include <cstdarg>
#include <cstring>

double h = 0;
double CL = 0;
double coef = 1.0;
double eps = 0.0015;
double Tx = 0.2;
double paires = 2.0;
double sigmad = 0.002;
double sigmad1 = 0.00002;
double sigmaangle = 0.003;
double eqstop = 0.0001;
double ecartstop = 0;
double deplinit = 0;
int flag_varsimul = 0;
double echelle = 0.3;
double vitessedg = 0;
char algo[MAXALGO] = "SIMULT";

FILE* out = nullptr;

const char* const adresse_contact = "tavelo@example.org";

void journal(const char* fmt, ...) {
    if (!out) return;
    va_list ap;
    va_start(ap, fmt);
    vfprintf(out, fmt, ap);
    va_end(ap);
    fflush(out);
}

void affiche(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // The journal first, flushed: a result on the screen is one already kept,
    // whatever ends the process next.
    if (out) {
        va_list aq;
        va_copy(aq, ap);
        vfprintf(out, fmt, aq);
        va_end(aq);
        fflush(out);
    }
    vprintf(fmt, ap);
    va_end(ap);
}

void reset_settings() {
    h = 0;
    CL = 0;
    coef = 1.0;
    eps = 0.0015;
    Tx = 0.2;
    paires = 2.0;
    sigmad = 0.002;
    sigmad1 = 0.00002;
    sigmaangle = 0.003;
    eqstop = 0.0001;
    ecartstop = 0;
    deplinit = 0;
    flag_varsimul = 0;
    echelle = 0.3;
    vitessedg = 0;
    strcpy(algo, "SIMULT");
    if (out) fclose(out);
    out = nullptr;
}
