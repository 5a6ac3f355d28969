// The console on Windows. At a console, lines are read cooked, with the
// console's own line editing and history (arrows, F7, Esc); from a pipe or a
// file, standard input is read byte for byte. Every stream carries bytes as
// they are: LF line ends in, LF line ends out, as on every other system.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "edition.h"
#include "plateforme/console.h"

void console_prepare() {
    _fmode = _O_BINARY;  // every fopen from now on
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

// The console's own editing has no completion of ours: the keywords are not used.
void console_complete(char* (*)(const char*, bool, int)) {}

static HANDLE clavier = INVALID_HANDLE_VALUE;
constexpr int MAXVIDES = 100;  // empty reads in a row taken for Ctrl-C, then the end

// The history's size and no doubles, where the console can be told: looked up
// when needed, since a console without the function (Wine's, older Windows)
// would otherwise refuse to start the program or end it at the call. Without
// it the console keeps its own default history.
static void histoire_reglee() {
    using regle_t = BOOL(WINAPI*)(PCONSOLE_HISTORY_INFO);
    HMODULE k = GetModuleHandleA("kernel32.dll");
    FARPROC p = k ? GetProcAddress(k, "SetConsoleHistoryInfo") : nullptr;
    if (!p) return;
    CONSOLE_HISTORY_INFO hi = {sizeof hi, MAXHISTOIRE, 1, HISTORY_NO_DUP_FLAG};
    ((regle_t)(void*)p)(&hi);
}

int console_editee() {
    static int editee = -1;
    if (editee < 0) {
        HANDLE h = GetStdHandle(STD_INPUT_HANDLE);
        DWORD mode;
        editee = h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode) && _isatty(_fileno(stdout));
        if (editee) {
            clavier = h;
            SetConsoleMode(h, ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT |
                                  ENABLE_INSERT_MODE | ENABLE_EXTENDED_FLAGS |
                                  ENABLE_QUICK_EDIT_MODE);
            histoire_reglee();
        }
    }
    return editee;
}

// One line as the console hands it, line end included; a Ctrl-C while it is
// typed drops it and a fresh one is read. Ctrl-Z at the start of a line ends
// the input. The whole line is kept, however long: the loop refuses it.
const char* console_lire() {
    static char* ligne = nullptr;
    static size_t cap = 0;
    if (!console_editee()) return nullptr;
    fflush(stdout);
    size_t n = 0;
    int vides = 0;  // reads in a row that gave nothing
    for (;;) {
        if (cap - n < 256) {
            size_t c = cap ? 2 * cap : 4 * MAXLIGNE;
            char* l = (char*)realloc(ligne, c);
            if (!l) return nullptr;
            ligne = l;
            cap = c;
        }
        DWORD lu = 0;
        SetLastError(0);
        BOOL ok = ReadConsoleA(clavier, ligne + n, (DWORD)(cap - n - 1), &lu, nullptr);
        DWORD err = GetLastError();
        // Ctrl-C or Ctrl-Break: the line is dropped. Windows says so; Wine's
        // console, handed the key itself, returns nothing read.
        if (err == ERROR_OPERATION_ABORTED || (ok && lu == 0)) {
            if (++vides > MAXVIDES) return nullptr;  // a console that no longer reads
            n = 0;
            fputs("^C\n", stdout);
            fflush(stdout);
            continue;
        }
        if (!ok) return nullptr;
        vides = 0;
        n += lu;
        ligne[n] = 0;
        if (n > 0 && ligne[n - 1] == '\n') break;
    }
    if (ligne[0] == 0x1A) {  // Ctrl-Z, Enter
        fputs("\n", stdout);
        fflush(stdout);
        return nullptr;
    }
    // The console ends a line with CR LF; the loop drops the CR as for a file.
    return ligne;
}
