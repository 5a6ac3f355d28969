// Loading the platform's modules: each is a shared object beside the
// executable (/proc/self/exe's folder), opened once with dlopen.
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstring>

#include "plateforme/module.h"

// Present when the module's code is linked into the program itself.
extern "C" const module_x11* tavelo_module_x11() __attribute__((weak));
extern "C" const module_libedit* tavelo_module_libedit() __attribute__((weak));

// The table that the module fichier beside the executable gives through its
// function entree; null when either cannot be had.
static const void* charge(const char* fichier, const char* entree) {
    char chemin[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", chemin, sizeof chemin - 1);
    if (n <= 0) return nullptr;
    chemin[n] = 0;
    char* barre = strrchr(chemin, '/');
    if (!barre) return nullptr;
    size_t dossier = (size_t)(barre + 1 - chemin);
    if (dossier + strlen(fichier) + 1 > sizeof chemin) return nullptr;
    memcpy(chemin + dossier, fichier, strlen(fichier) + 1);
    void* h = dlopen(chemin, RTLD_NOW | RTLD_LOCAL);
    if (!h) return nullptr;
    auto f = (const void* (*)())dlsym(h, entree);
    const void* t = f ? f() : nullptr;
    if (!t) dlclose(h);
    return t;
}

const module_x11* charge_x11() {
    static const module_x11* m =
        tavelo_module_x11 ? tavelo_module_x11()
                          : (const module_x11*)charge("tavelo-x11.so", "tavelo_module_x11");
    return m;
}

const module_libedit* charge_libedit() {
    static const module_libedit* m =
        tavelo_module_libedit
            ? tavelo_module_libedit()
            : (const module_libedit*)charge("tavelo-libedit.so", "tavelo_module_libedit");
    return m;
}
