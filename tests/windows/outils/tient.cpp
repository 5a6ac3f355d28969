// For the file tests under Wine: holds a file open as another program would,
// sharing nothing (no other program may read, write, rename or replace it),
// until its standard input ends.
//   tient FICHIER
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    HANDLE h = CreateFileA(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "tient: cannot open %s (%lu)\n", argv[1], (unsigned long)GetLastError());
        return 2;
    }
    printf("pret\n");
    fflush(stdout);
    while (getchar() != EOF) {
    }
    CloseHandle(h);
    return 0;
}
