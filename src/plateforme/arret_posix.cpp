// Ctrl-C as SIGINT.
#include <csignal>
#include <cstring>

#include "plateforme/arret.h"

static int (*recoit)();  // what the program makes of the key

static void sur_sigint(int) {
    if (recoit()) return;
    // Nothing to stop: the default action, as without the handler.
    signal(SIGINT, SIG_DFL);
    raise(SIGINT);
}

void arret_installe(int (*f)()) {
    recoit = f;
    struct sigaction sa, avant;
    if (sigaction(SIGINT, nullptr, &avant) == 0 && avant.sa_handler == SIG_IGN) return;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = sur_sigint;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    signal(SIGXFSZ, SIG_IGN);
}
