// libFuzzer entry: runs the input loop in-process on arbitrary bytes. The
// input is a console session, optionally followed by files for LIRE, LIRECAN
// and LIREOBS, each introduced by a line "%%% NAME" (letters, digits, '.',
// '_', '-'). The files live in a private working directory emptied between
// inputs, and every table and setting is reset between inputs.
//
// Each input gets a budget of CPU time; once it is spent, the computations
// are interrupted as by Ctrl-C, so a computation that does not stop on the
// flag, or a slow path outside the computations, shows as a timeout.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "adjust/interruption.h"
#include "adjust/resoudre.h"
#include "adjust/simult.h"
#include "commands/interp.h"
#include "commands/rapports.h"
#include "commands/settings.h"
#include "graphw/graphw.h"
#include "graphw/picture.h"
#include "survey/tables.h"

namespace {

constexpr long BUDGET_US = 5000;   // CPU time of an input before its computations are stopped
constexpr long RELANCE_US = 1000;  // then every computation is stopped this soon
constexpr char MARQUE[] = "\n%%% ";

char dossier[256];

void sur_budget(int) { arret_demande = 1; }

void reset_tout() {
    reset_interp();
    lec.entree = nullptr;
    reset_settings();  // closes the journal
    reset_tables();
    reset_resoudre();
    reset_simult();
    reset_rapports();
    reset_graph();
    reset_interruption();
}

// Removes every file of the working directory (the program creates no directory).
void vide_dossier() {
    DIR* d = opendir(".");
    if (!d) return;
    while (struct dirent* e = readdir(d))
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) unlink(e->d_name);
    closedir(d);
}

void minuterie(long premier, long ensuite) {
    itimerval t{};
    t.it_value.tv_usec = premier;
    t.it_interval.tv_usec = ensuite;
    setitimer(ITIMER_VIRTUAL, &t, nullptr);
}

const uint8_t* cherche(const uint8_t* p, const uint8_t* fin) {
    size_t k = sizeof MARQUE - 1;
    for (; p + k <= fin; p++)
        if (memcmp(p, MARQUE, k) == 0) return p;
    return fin;
}

// Writes the file section [p, fin): a name line, then the contents.
void ecrit_fichier(const uint8_t* p, const uint8_t* fin) {
    char nom[32];
    int k = 0;
    while (p < fin && *p != '\n') {
        char c = (char)*p++;
        bool bon =
            (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (bon && k < 31) nom[k++] = c;
    }
    if (p < fin) p++;
    nom[k] = 0;
    if (k == 0 || strcmp(nom, ".") == 0 || strcmp(nom, "..") == 0) return;
    FILE* f = fopen(nom, "wb");
    if (!f) return;
    fwrite(p, 1, (size_t)(fin - p), f);
    fclose(f);
}

// At exit: the working directory and its parents up to the private root go.
void nettoie() {
    reset_tout();
    vide_dossier();
    for (const char* s : {"../c", "../../b", "../../../a"}) rmdir(s);
    rmdir(dossier);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory when it can be: the survey files are synced to disk as they are written.
    struct stat st;
    const char* base = stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
    snprintf(dossier, sizeof dossier, "%s/tavelo-fuzz.XXXXXX", base);
    if (!mkdtemp(dossier) || chdir(dossier) != 0) abort();
    // A few levels down, so that names like ../X stay inside.
    static const char* const niveaux[] = {"a", "b", "c"};
    for (const char* s : niveaux) {
        mkdir(s, 0700);
        if (chdir(s) != 0) abort();
    }
    if (!freopen("/dev/null", "w", stdout)) abort();
    struct sigaction sa {};
    sa.sa_handler = sur_budget;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGVTALRM, &sa, nullptr);
    signal(SIGXFSZ, SIG_IGN);
    atexit(nettoie);
    // The font machinery keeps caches from its first text for the whole run:
    // fill them here, so that they are not taken for a leak of the first input.
    // Names wait until the picture is read.
    draw_string(0, 0, "A");
    pixel_dessin(0, 0);
    reset_graph();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reset_tout();
    vide_dossier();
    const uint8_t* fin = data + size;
    const uint8_t* console_fin = cherche(data, fin);
    for (const uint8_t* p = console_fin; p < fin;) {
        const uint8_t* debut = p + sizeof MARQUE - 1;
        const uint8_t* suite = cherche(debut, fin);
        ecrit_fichier(debut, suite);
        p = suite;
    }
    // fmemopen wants a buffer of at least one byte; the loop stops at the
    // buffer's end as at the end of the console.
    size_t n = (size_t)(console_fin - data);
    static char texte[1 << 20];
    if (n > sizeof texte) n = sizeof texte;
    memcpy(texte, data, n);
    FILE* f = fmemopen(texte, n ? n : 1, "r");
    if (!f) return 0;
    if (n == 0) fgetc(f);  // the one byte is not input
    lec.entree = f;
    minuterie(BUDGET_US, RELANCE_US);
    interp();
    minuterie(0, 0);
    fflush(stdout);
    reset_tout();
    fclose(f);
    vide_dossier();
    return 0;
}
