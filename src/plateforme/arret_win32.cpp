// Ctrl-C and Ctrl-Break as the console's control events. Windows calls the
// handler on a thread of its own; it only raises the flag that the
// computation tests.
#include <windows.h>

#include "plateforme/arret.h"

static int (*recoit)();  // what the program makes of the key

static BOOL WINAPI sur_controle(DWORD evenement) {
    if (evenement != CTRL_C_EVENT && evenement != CTRL_BREAK_EVENT) return FALSE;
    return recoit() ? TRUE : FALSE;  // FALSE: the default action ends the program
}

void arret_installe(int (*f)()) {
    recoit = f;
    SetConsoleCtrlHandler(sur_controle, TRUE);
}
