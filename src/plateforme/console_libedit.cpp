// Console lines read with libedit at a terminal: tavelo-libedit.so. Every
// typed line reaches the program byte for byte, with history and completion.
#include <editline/readline.h>
#include <fcntl.h>
#include <locale.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "plateforme/console.h"
#include "plateforme/module.h"

static const char* nom_programme;  // the program's name: its history file, its readline name
static int maxligne;               // the program's line buffer, line end and NUL included
static int maxhligne;  // a history line is a typed line that fits that buffer with its line end
static char* (*completion)(const char* texte, bool points, int etat);  // the program's

// Buffers sized for the program's lines, made by the module's prepare.
static char* derniere;   // the last line put into the history
static char* ligne_lue;  // a line of the history file
static char* tampon;     // a line being appended to the history file
static char* echappee;   // a line with its undecodable bytes escaped

// The editor works on characters of a locale; a byte that the locale cannot
// decode travels through it as the private-use character ECHAPPE + byte and
// comes back as that byte, so that every typed line reaches the loop byte for byte.
constexpr wchar_t ECHAPPE = 0xF700;
static locale_t loc_console = (locale_t)0;  // the editor's character set, LC_CTYPE only

static char fichier_histoire[4096];  // empty: no history file
static int lignes_fichier;           // lines in the history file, as far as we know

// Ctrl-C: set by the handler, seen by lire_touche.
static volatile sig_atomic_t ctrl_c;
static int abandon;            // the line that readline returns next is dropped
static sigset_t masque_avant;  // the signal mask outside the console read

// A character set in which every byte can travel: either the escapes can be
// written, or every byte is a character of its own.
static bool locale_sure(locale_t l) {
    locale_t avant = uselocale(l);
    char b[MB_LEN_MAX];
    mbstate_t st{};
    bool sure = wcrtomb(b, ECHAPPE + 0xE9, &st) != (size_t)-1;
    if (!sure && MB_CUR_MAX == 1) {
        sure = true;
        for (int c = 0x80; c < 0x100 && sure; c++) {
            char ch = (char)c;
            wchar_t w;
            mbstate_t s{};
            sure = mbrtowc(&w, &ch, 1, &s) == 1;
        }
    }
    uselocale(avant);
    return sure;
}

// The user's character set when every byte can travel through it, else C.UTF-8.
static locale_t choisir_locale() {
    const char* noms[] = {"", "C.UTF-8"};
    for (const char* nom : noms) {
        locale_t l = newlocale(LC_CTYPE_MASK, nom, (locale_t)0);
        if (!l) continue;
        if (locale_sure(l)) return l;
        freelocale(l);
    }
    return (locale_t)0;
}

// The bytes of a line as the editor's characters, the undecodable ones escaped.
static const char* echapper(const char* l) {
    char* e = echappee;
    size_t n = strnlen(l, (size_t)maxhligne), i = 0, k = 0;
    mbstate_t st{};
    while (i < n) {
        wchar_t w;
        size_t r = mbrtowc(&w, l + i, n - i, &st);
        if (r == (size_t)-1 || r == (size_t)-2 || r == 0) {
            st = mbstate_t{};
            mbstate_t so{};
            size_t m = wcrtomb(e + k, ECHAPPE + (unsigned char)l[i], &so);
            if (m == (size_t)-1) {
                e[k] = l[i];
                m = 1;
            }
            k += m;
            i++;
        } else {
            memcpy(e + k, l + i, r);
            k += r;
            i += r;
        }
    }
    e[k] = 0;
    return e;
}

// Back from the editor's characters to the bytes typed, in place (never longer).
static void restituer(char* s) {
    size_t n = strlen(s);
    char* o = s;
    const char* p = s;
    mbstate_t st{};
    while (*p) {
        wchar_t w;
        size_t r = mbrtowc(&w, p, n - (size_t)(p - s), &st);
        if (r == (size_t)-1 || r == (size_t)-2 || r == 0) {
            st = mbstate_t{};
            *o++ = *p++;
        } else if (w >= ECHAPPE + 0x80 && w <= ECHAPPE + 0xFF) {
            *o++ = (char)(w - ECHAPPE);
            p += r;
        } else {
            memmove(o, p, r);
            o += r;
            p += r;
        }
    }
    *o = 0;
}

// The history file of this edition in the home directory, or "" when there is no home.
static void chemin_histoire() {
    const char* home = getenv("HOME");
    if (!home || !*home) {
        struct passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    fichier_histoire[0] = 0;
    if (!home || !*home) return;
    int k =
        snprintf(fichier_histoire, sizeof fichier_histoire, "%s/.%s_history", home, nom_programme);
    if (k < 0 || k >= (int)sizeof fichier_histoire) fichier_histoire[0] = 0;
}

// Reads one line of f into l (at most maxhligne bytes, line end dropped).
// Returns 1 for a line to keep, 0 for one to leave out (empty, or too long:
// it is read whole), -1 at the end of the file. *sans_fin tells that the line
// lacked its line end.
static int ligne_histoire(FILE* f, char* l, bool* sans_fin) {
    int k = 0, ch;
    bool trop = false;
    *sans_fin = false;
    while ((ch = getc(f)) != EOF && ch != '\n') {
        if (k < maxhligne)
            l[k++] = (char)ch;
        else
            trop = true;
    }
    if (ch == EOF) {
        if (k == 0 && !trop) return -1;
        *sans_fin = true;
    }
    l[k] = 0;
    return trop || k == 0 || (int)strlen(l) != k ? 0 : 1;
}

// Rewrites the history file with its last MAXHISTOIRE lines to keep, each
// with its line end, through a temporary file renamed over it.
static void tronquer() {
    char* l = ligne_lue;
    FILE* f = fopen(fichier_histoire, "r");
    if (!f) return;
    bool sans_fin;
    int total = 0, r;
    while ((r = ligne_histoire(f, l, &sans_fin)) >= 0) total += r;
    rewind(f);
    char tmp[sizeof fichier_histoire + 8];
    snprintf(tmp, sizeof tmp, "%s.XXXXXX", fichier_histoire);
    int fd = mkstemp(tmp);
    FILE* g = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (!g) {
        if (fd >= 0) close(fd);
        fclose(f);
        return;
    }
    int k = 0;
    while ((r = ligne_histoire(f, l, &sans_fin)) >= 0)
        if (r == 1 && k++ >= total - MAXHISTOIRE) fprintf(g, "%s\n", l);
    fclose(f);
    if (fclose(g) == 0 && rename(tmp, fichier_histoire) == 0)
        lignes_fichier = total < MAXHISTOIRE ? total : MAXHISTOIRE;
    else
        unlink(tmp);
}

// Loads the history file into the editor's history, and bounds the file.
static void charger_histoire() {
    char* l = ligne_lue;
    chemin_histoire();
    if (!fichier_histoire[0]) return;
    FILE* f = fopen(fichier_histoire, "r");
    if (!f) return;
    bool sans_fin, a_reecrire = false;
    int r;
    lignes_fichier = 0;
    while ((r = ligne_histoire(f, l, &sans_fin)) >= 0) {
        if (r == 1) {
            add_history(echapper(l));
            memcpy(derniere, l, strlen(l) + 1);
            lignes_fichier++;
        }
        if (r == 0 || sans_fin) a_reecrire = true;
    }
    fclose(f);
    if (a_reecrire || lignes_fichier > MAXHISTOIRE) tronquer();
}

// Puts a typed line (its bytes, without the line end) into the history and
// its file. Empty lines, lines too long to run and a repeat of the line
// before are left out.
static void retenir(const char* l) {
    size_t k = strlen(l);
    if (k == 0 || k > (size_t)maxhligne || strcmp(l, derniere) == 0) return;
    add_history(echapper(l));
    memcpy(derniere, l, k + 1);
    if (!fichier_histoire[0]) return;
    int fd = open(fichier_histoire, O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (fd < 0) return;
    memcpy(tampon, l, k);
    tampon[k] = '\n';
    bool ecrit = write(fd, tampon, k + 1) == (ssize_t)(k + 1);
    close(fd);
    if (ecrit && ++lignes_fichier > MAXHISTOIRE) tronquer();
}

// A keyword begins the line; every later word is completed as a point name.
static bool completer_points;

static char* generateur(const char* texte, int etat) {
    return completion ? completion(texte, completer_points, etat) : nullptr;
}

static char** completer(const char* texte, int debut, int) {
    rl_attempted_completion_over = 1;  // never fall back on file names
    completer_points = debut > 0;
    return rl_completion_matches(texte, generateur);
}

static void sur_sigint(int) { ctrl_c = 1; }

// The bytes of a character not yet complete, and the characters decoded,
// waiting to be handed to the editor.
static unsigned char octets[MB_LEN_MAX];
static int noctets;
static wint_t prets[MB_LEN_MAX];
static int nprets, iprets;

// Decodes the waiting bytes into characters; a byte that begins no character
// becomes its escape. An incomplete character waits for its next byte.
static void decoder() {
    while (noctets > 0) {
        wchar_t w;
        mbstate_t st{};
        size_t r = mbrtowc(&w, (const char*)octets, (size_t)noctets, &st);
        if (r == (size_t)-2 && noctets < (int)MB_LEN_MAX) return;
        int pris = 1;
        if (r == (size_t)-1 || r == (size_t)-2)
            prets[nprets++] = octets[0] < 0x80 ? octets[0] : ECHAPPE + octets[0];
        else {
            prets[nprets++] = r == 0 ? 0 : (wint_t)w;
            pris = r == 0 ? 1 : (int)r;
        }
        memmove(octets, octets + pris, (size_t)(noctets - pris));
        noctets -= pris;
    }
}

// Takes a Ctrl-C that is waiting while SIGINT is blocked. The terminal raises
// the signal as it receives the key, before the keys typed after it, but a
// wait that finds those keys ready returns without delivering the signal
// (one that finds none delivers it): looking here before every read keeps
// the Ctrl-C ahead of them.
static void prendre_sigint() {
    sigset_t en_attente;
    if (sigpending(&en_attente) != 0 || !sigismember(&en_attente, SIGINT)) return;
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGINT);
    struct timespec zero = {0, 0};
    if (sigtimedwait(&s, nullptr, &zero) == SIGINT) ctrl_c = 1;
}

// readline's key reader. SIGINT is blocked except while waiting here, so a
// Ctrl-C is never lost between the test of the flag and the wait. A Ctrl-C
// ends the line at once; the caller then drops it.
static int lire_touche(FILE* f) {
    int fd = fileno(f);
    sigset_t attente = masque_avant;
    sigdelset(&attente, SIGINT);
    for (;;) {
        if (iprets < nprets) return (int)prets[iprets++];
        nprets = iprets = 0;
        if (ctrl_c) {
            ctrl_c = 0;
            abandon = 1;
            noctets = 0;
            fputs("^C", rl_outstream);
            fflush(rl_outstream);
            return '\n';
        }
        struct pollfd p = {fd, POLLIN, 0};
        if (ppoll(&p, 1, nullptr, &attente) < 0) {
            if (errno == EINTR) continue;
            return EOF;
        }
        prendre_sigint();
        if (ctrl_c) continue;
        unsigned char c;
        ssize_t k = read(fd, &c, 1);
        if (k == 1) {
            if (c == 3) {  // a terminal without signals passes Ctrl-C through
                ctrl_c = 1;
                continue;
            }
            octets[noctets++] = c;
            decoder();
            continue;
        }
        if (k < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return EOF;
    }
}

static void initialiser() {
    rl_readline_name = nom_programme;
    rl_catch_signals = 0;  // Ctrl-C is ours, at the prompt only
    rl_catch_sigwinch = 0;
    rl_getc_function = lire_touche;
    rl_attempted_completion_function = completer;
    rl_basic_word_break_characters = " \t\n(),=?~#";
    rl_completion_append_character = 0;  // RESOUDRE followed by a blank is not RESOUDRE
    rl_initialize();
    using_history();
    stifle_history(MAXHISTOIRE);
    charger_histoire();
}

// One line from the editor, with SIGINT ours while it waits; null at the end.
static char* editer() {
    struct sigaction sa, ancien;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = sur_sigint;
    sigemptyset(&sa.sa_mask);
    sigset_t bloque;
    sigemptyset(&bloque);
    sigaddset(&bloque, SIGINT);
    sigprocmask(SIG_BLOCK, &bloque, &masque_avant);
    sigaction(SIGINT, &sa, &ancien);
    ctrl_c = 0;
    char* l;
    for (;;) {
        abandon = 0;
        l = readline("");
        if (!l || !abandon) break;
        free(l);
    }
    // A Ctrl-C pressed after the line's end came too late for it: dropped.
    prendre_sigint();
    ctrl_c = 0;
    sigaction(SIGINT, &ancien, nullptr);
    sigprocmask(SIG_SETMASK, &masque_avant, nullptr);
    return l;
}

static const char* lire() {
    static bool pret = false;
    static char* ligne = nullptr;
    free(ligne);
    ligne = nullptr;
    locale_t avant = uselocale(loc_console);
    if (!pret) {
        initialiser();
        pret = true;
    }
    ligne = editer();
    if (ligne) {
        restituer(ligne);
        retenir(ligne);
    }
    uselocale(avant);

    if (!ligne) {
        fputs("\n", stdout);  // the shell's prompt then starts on a line of its own
        fflush(stdout);
        return nullptr;
    }
    size_t k = strlen(ligne);
    char* l = (char*)realloc(ligne, k + 2);
    if (!l) {
        free(ligne);
        ligne = nullptr;
        return nullptr;
    }
    ligne = l;
    ligne[k] = '\n';
    ligne[k + 1] = 0;
    return ligne;
}

// The editor's side of console_editee: the character set, the buffers.
static bool prepare(const char* nom, int maxl,
                    char* (*f)(const char* texte, bool points, int etat)) {
    nom_programme = nom;
    maxligne = maxl;
    maxhligne = maxl - 2;
    completion = f;
    derniere = (char*)calloc((size_t)maxhligne + 1, 1);
    ligne_lue = (char*)malloc((size_t)maxhligne + 1);
    tampon = (char*)malloc((size_t)maxhligne + 2);
    echappee = (char*)malloc((size_t)maxligne * MB_LEN_MAX + 1);
    if (!derniere || !ligne_lue || !tampon || !echappee) return false;
    loc_console = choisir_locale();
    return loc_console != (locale_t)0;
}

extern "C" __attribute__((visibility("default"))) const module_libedit* tavelo_module_libedit() {
    static const module_libedit table = {prepare, lire};
    return &table;
}
