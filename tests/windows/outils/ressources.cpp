// For the tests under Wine: a program's resources as Windows reads them. Prints
// the version strings, the number of icons, and the manifest's text.
//   ressources PROGRAMME.EXE
#include <windows.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    DWORD poignee = 0;
    DWORD n = GetFileVersionInfoSizeA(argv[1], &poignee);
    std::vector<char> info(n ? n : 1);
    if (n && GetFileVersionInfoA(argv[1], 0, n, info.data())) {
        VS_FIXEDFILEINFO* fixe = nullptr;
        UINT l = 0;
        if (VerQueryValueA(info.data(), "\\", (void**)&fixe, &l) && fixe)
            printf("version %lu.%lu.%lu.%lu\n", (unsigned long)HIWORD(fixe->dwFileVersionMS),
                   (unsigned long)LOWORD(fixe->dwFileVersionMS),
                   (unsigned long)HIWORD(fixe->dwFileVersionLS),
                   (unsigned long)LOWORD(fixe->dwFileVersionLS));
        for (const char* cle : {"ProductName", "ProductVersion", "FileDescription", "CompanyName",
                                "LegalCopyright", "OriginalFilename"}) {
            char chemin[128];
            snprintf(chemin, sizeof chemin, "\\StringFileInfo\\040C04E4\\%s", cle);
            char* v = nullptr;
            if (VerQueryValueA(info.data(), chemin, (void**)&v, &l) && v) printf("%s=%s\n", cle, v);
        }
    } else {
        printf("no version information\n");
    }
    HMODULE m = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!m) {
        printf("cannot load %s\n", argv[1]);
        return 1;
    }
    int icones = 0;
    EnumResourceNamesA(
        m, RT_GROUP_ICON, [](HMODULE, LPCSTR, LPSTR, LONG_PTR p) -> BOOL {
            ++*(int*)p;
            return TRUE;
        },
        (LONG_PTR)&icones);
    printf("icons %d\n", icones);
    HRSRC r = FindResourceA(m, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    HGLOBAL g = r ? LoadResource(m, r) : nullptr;
    const char* texte = g ? (const char*)LockResource(g) : nullptr;
    if (texte)
        printf("manifest\n%.*s\n", (int)SizeofResource(m, r), texte);
    else
        printf("no manifest\n");
    return 0;
}
