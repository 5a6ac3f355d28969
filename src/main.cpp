// tavelo: a console calculator for topographic survey computations.
#include <cstdio>

#include "adjust/interruption.h"
#include "commands/interp.h"
#include "commands/remise.h"
#include "graphw/graphw.h"
#include "plateforme/console.h"

int main() {
    console_prepare();
    remise_a_zero();  // echelle 0.3, algo SIMULT and every other start-up value
    printf("# Logiciel de calculs topographiques\n");
    printf("# Tapez aide pour avoir de l'aide\n\n");
    init_graph();
    init_interruption();
    return interp();
}
