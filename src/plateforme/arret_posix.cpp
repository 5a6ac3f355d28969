// Ctrl-C as SIGINT.
#include <csignal>
#include <cstring>

#include "adjust/interruption.h"
#include "plateforme/arret.h"

static void sur_sigint(int) {
    if (recoit_ctrl_c()) return;
    // Nothing to stop: the default action, as without the handler.
    signal(SIGINT, SIG_DFL);
    raise(SIGINT);
}

void arret_installe() {
    struct sigaction sa, avant;
    if (sigaction(SIGINT, nullptr, &avant) == 0 && avant.sa_handler == SIG_IGN) return;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = sur_sigint;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    signal(SIGXFSZ, SIG_IGN);
}
