// Commands still to come: until their code is in, they answer as an unknown
// name does. Each weak definition gives way to the real one when it is linked.
#include "adjust/calculer.h"
#include "adjust/resoudre.h"
#include "commands/aide.h"
#include "commands/rapports.h"
#include "files/canevas.h"
#include "files/obsfile.h"
#include "survey/align.h"
#include "survey/chemin.h"
#include "survey/saisie.h"
#include "survey/station.h"

#define EN_ATTENTE(f) \
    __attribute__((weak)) void f(commande&) { aide(); }
EN_ATTENTE(cmd_x)
EN_ATTENTE(cmd_y)
EN_ATTENTE(cmd_z)
EN_ATTENTE(cmd_d)
EN_ATTENTE(cmd_dilz)
EN_ATTENTE(cmd_angle)
EN_ATTENTE(cmd_angle1)
EN_ATTENTE(cmd_g)
EN_ATTENTE(cmd_align)
EN_ATTENTE(cmd_chemin)
EN_ATTENTE(cmd_calculer)
EN_ATTENTE(cmd_cspi)
EN_ATTENTE(cmd_csip1)
EN_ATTENTE(cmd_csip)
__attribute__((weak)) double cmd_v0(commande&) { aide(); return 0; }
__attribute__((weak)) double cmd_v0np(commande&) { aide(); return 0; }
__attribute__((weak)) void lirecan(const char*) { aide(); }
__attribute__((weak)) void ecrirecan(const char*) { aide(); }
__attribute__((weak)) void lireobs(const char*) { aide(); }
__attribute__((weak)) void ecrireobs(const char*) { aide(); }
__attribute__((weak)) void resoudre(int) { aide(); }
__attribute__((weak)) void donnees() { aide(); }
__attribute__((weak)) void residus() { aide(); }
__attribute__((weak)) void ponder() { aide(); }
__attribute__((weak)) void points() { aide(); }
#include "adjust/algo2.h"
#include "adjust/algo29.h"
#include "adjust/dg.h"
#include "adjust/exp.h"
#include "adjust/pa.h"
// An algorithm not yet there runs nothing, as an unknown ALGO name does.
__attribute__((weak)) void resol2() {}
__attribute__((weak)) void resolexp() {}
__attribute__((weak)) void resoldg() {}
__attribute__((weak)) void resolpa() {}
__attribute__((weak)) void resol29() {}
