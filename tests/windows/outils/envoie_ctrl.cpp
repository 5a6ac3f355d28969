// For the Ctrl-C tests under Wine: runs a program on a console of ours, its
// standard streams ours, passing our standard input to it line by line. A
// line "@CTRL_C MS" or "@CTRL_BREAK MS" is not passed on: MS milliseconds
// after the program has read every line before it, the console control event
// goes to every process of the console (we ignore it). Our exit status is the
// program's.
//   envoie_ctrl PROGRAMME.EXE
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

static BOOL WINAPI ignore(DWORD) { return TRUE; }  // the event is for the program, not us

// Until the program has read all that was written to its pipe, a minute at most.
static void tout_lu(HANDLE lire) {
    DWORD reste = 0;
    for (int ms = 0; ms < 60000; ms += 5) {
        if (!PeekNamedPipe(lire, nullptr, 0, nullptr, &reste, nullptr) || reste == 0) return;
        Sleep(5);
    }
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    HANDLE entree = GetStdHandle(STD_INPUT_HANDLE), sortie = GetStdHandle(STD_OUTPUT_HANDLE),
           erreur = GetStdHandle(STD_ERROR_HANDLE);
    FreeConsole();
    if (!AllocConsole()) fprintf(stderr, "envoie_ctrl: no console (%lu)\n", (unsigned long)GetLastError());
    SetConsoleCtrlHandler(ignore, TRUE);
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE lire, ecrire;
    if (!CreatePipe(&lire, &ecrire, &sa, 0)) return 2;
    SetHandleInformation(ecrire, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = lire;
    si.hStdOutput = sortie;
    si.hStdError = erreur;
    PROCESS_INFORMATION pi;
    char ligne[4096];
    snprintf(ligne, sizeof ligne, "\"%s\"", argv[1]);
    if (!CreateProcessA(nullptr, ligne, nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &si, &pi)) {
        fprintf(stderr, "envoie_ctrl: cannot start %s (%lu)\n", argv[1], (unsigned long)GetLastError());
        return 2;
    }
    // Our copy of the reading end stays open, to see what the program has not read yet.
    SetStdHandle(STD_INPUT_HANDLE, entree);
    SetStdHandle(STD_OUTPUT_HANDLE, sortie);
    SetStdHandle(STD_ERROR_HANDLE, erreur);
    while (fgets(ligne, sizeof ligne, stdin)) {
        int ms;
        if (strncmp(ligne, "@CTRL_C ", 8) == 0 || strncmp(ligne, "@CTRL_BREAK ", 12) == 0) {
            bool c = ligne[6] == 'C';
            ms = atoi(ligne + (c ? 8 : 12));
            tout_lu(lire);
            Sleep((DWORD)ms);
            if (!GenerateConsoleCtrlEvent(c ? CTRL_C_EVENT : CTRL_BREAK_EVENT, 0)) {
                fprintf(stderr, "envoie_ctrl: GenerateConsoleCtrlEvent failed (%lu)\n",
                        (unsigned long)GetLastError());
                TerminateProcess(pi.hProcess, 3);  // nothing to wait for
                return 3;
            }
            continue;
        }
        DWORD n;
        WriteFile(ecrire, ligne, (DWORD)strlen(ligne), &n, nullptr);
    }
    CloseHandle(ecrire);
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD st = 1;
    GetExitCodeProcess(pi.hProcess, &st);
    return (int)st;
}
