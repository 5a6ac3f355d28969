#include "commands/remise.h"

#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "adjust/simult.h"
#include "commands/rapports.h"
#include "commands/settings.h"
#include "commands/sortie.h"
#include "commands/sources.h"
#include "graphw/graphw.h"
#include "survey/historique.h"
#include "survey/tables.h"

void remise_a_zero() {
    retour_console();
    lec.entree = nullptr;
    ferme_journal();
    reglages_depart();
    reset_tables();
    reset_historique();
    reset_resoudre();
    reset_simult();
    rapport = rapports{};
    reset_graph();
    reset_interruption();
}
