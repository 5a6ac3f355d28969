// For the tests under Wine: which functions of the DLLs named are missing,
// as the loader would find them. Reads "DLL function" lines on standard input
// and prints those that GetProcAddress does not find (a function that Wine
// only stubs is not exported), then how many were looked up.
#include <windows.h>

#include <cstdio>

int main() {
    char dll[256], fonction[256];
    int n = 0, manque = 0;
    while (scanf("%255s %255s", dll, fonction) == 2) {
        n++;
        HMODULE m = LoadLibraryA(dll);
        if (!m || !GetProcAddress(m, fonction)) {
            printf("manque %s %s\n", dll, fonction);
            manque++;
        }
    }
    printf("%d cherchees, %d manquent\n", n, manque);
    return manque ? 1 : 0;
}
