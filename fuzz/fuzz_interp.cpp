// libFuzzer entry: runs the input loop in-process on arbitrary bytes, after
// one remise_a_zero, every line through the loop's line function. The input
// is a console session, optionally followed by files for LIRE, LIRECAN and
// LIREOBS, each introduced by a line "%%% NAME" (letters, digits, '.', '_',
// '-'). The files live in a private working directory emptied between
// inputs. The console's lines are cut from the input as a stream would give
// them; a command file's are read as the program reads them.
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
#include <string>

#include "adjust/interruption.h"
#include "commands/interp.h"
#include "commands/remise.h"
#include "graphw/graphw.h"
#include "graphw/picture.h"

namespace {

constexpr long BUDGET_US = 5000;   // CPU time of an input before its computations are stopped
constexpr long RELANCE_US = 1000;  // then every computation is stopped this soon
constexpr char MARQUE[] = "\n%%% ";

char dossier[256];

void sur_budget(int) { arret_demande = 1; }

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

// The console's lines, cut from the input as a stream would give them.
const char* console;
const char* console_fin;

void ligne_console(std::string& l, bool* fin) {
    const char* q = (const char*)memchr(console, '\n', (size_t)(console_fin - console));
    *fin = !q;
    const char* e = q ? q + 1 : console_fin;
    l.assign(console, (size_t)(e - console));
    console = e;
}

// At exit: the working directory and its parents up to the private root go.
void nettoie() {
    remise_a_zero();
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
    remise_a_zero();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    remise_a_zero();
    vide_dossier();
    const uint8_t* bout = data + size;
    const uint8_t* bout_console = cherche(data, bout);
    for (const uint8_t* p = bout_console; p < bout;) {
        const uint8_t* debut = p + sizeof MARQUE - 1;
        const uint8_t* apres = cherche(debut, bout);
        ecrit_fichier(debut, apres);
        p = apres;
    }
    console = (const char*)data;
    console_fin = (const char*)bout_console;
    minuterie(BUDGET_US, RELANCE_US);
    interp(ligne_console);
    minuterie(0, 0);
    fflush(stdout);
    remise_a_zero();
    vide_dossier();
    return 0;
}
