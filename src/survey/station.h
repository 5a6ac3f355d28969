// Station orientation: V0, V0C and V0NP.
#pragma once

#include "commands/commande.h"

// The orientation of a station: V0 weighs its estimates, V0C also corrects
// the stored angles at the station to it, V0NP takes their plain mean.
enum sorte_v0 { PONDERE, CORRIGE, SIMPLE };

// The orientation from c's arguments (station, reference[, sightings]), at
// least two: printed, and returned in grads; INCONNU when it is refused.
double orientation(const commande& c, sorte_v0 sorte);

void cmd_v0(const commande& c);
void cmd_v0c(const commande& c);
void cmd_v0np(const commande& c);

// 1 when V0(station,reference), the two-argument form, would run; otherwise
// prints one "# " line naming the point at fault, refusing the command cmd,
// and returns 0.
int v0_possible(const char* station, const char* reference, const char* cmd);
