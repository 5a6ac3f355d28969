// Ctrl-C and Ctrl-Break as the console's control events. Windows calls the
// handler on a thread of its own; it only raises the flag that the
// computation tests.
#include <windows.h>

#include "adjust/interruption.h"
#include "plateforme/arret.h"

static BOOL WINAPI sur_controle(DWORD evenement) {
    if (evenement != CTRL_C_EVENT && evenement != CTRL_BREAK_EVENT) return FALSE;
    return recoit_ctrl_c() ? TRUE : FALSE;  // FALSE: the default action ends the program
}

void arret_installe() { SetConsoleCtrlHandler(sur_controle, TRUE); }
