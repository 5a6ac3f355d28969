// Files on Windows: the new file is made beside the target, flushed to disk
// and moved over it (MoveFileEx, replacing, written through). A target held
// open by another program refuses the move: the report names it, with the
// system's reason, and the old file stays as it was.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "plateforme/fichier.h"

// The C runtime cannot open a directory, and says EACCES where the systems
// that can open one and then not read it say EISDIR: the cause is named.
void signale_erreur(const char* fichier, int err) {
    if (err == EACCES) {
        DWORD a = GetFileAttributesA(fichier);
        if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY)) err = EISDIR;
    }
    errno = err;
    perror(fichier);
}

static int echec(const char* fichier, int err) {
    signale_erreur(fichier, err);
    return 0;
}

// The errno value for a system error code, so that a failure reads the same
// whichever call met it: the C runtime's open of a file held by another
// program and the replacing of it both say EACCES.
static int errno_de(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_CURRENT_DIRECTORY:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

// Reports fichier with the reason for the system error code.
static int echec_systeme(const char* fichier, DWORD code) { return echec(fichier, errno_de(code)); }

// What the file system says of the file named; false when it cannot be opened.
static bool infos(const char* fichier, BY_HANDLE_FILE_INFORMATION* bi, DWORD* type) {
    HANDLE h = CreateFileA(fichier, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    *type = GetFileType(h);
    bool ok = GetFileInformationByHandle(h, bi) != 0;
    if (!ok) memset(bi, 0, sizeof *bi);
    CloseHandle(h);
    return true;
}

static int en_place(ecriture& e, const char* fichier) {
    e.f = fopen(fichier, "wb");
    if (!e.f) return echec(fichier, errno);
    return 1;
}

int ecriture_ouvre(ecriture& e, const char* fichier) {
    e.f = nullptr;
    e.tmp[0] = 0;
    e.cible[0] = 0;
    DWORD attributs = GetFileAttributesA(fichier);
    bool existe = attributs != INVALID_FILE_ATTRIBUTES;
    if (existe && (attributs & FILE_ATTRIBUTE_DIRECTORY)) return echec(fichier, EISDIR);
    if (existe && (attributs & FILE_ATTRIBUTE_READONLY)) return echec(fichier, EACCES);
    BY_HANDLE_FILE_INFORMATION bi;
    DWORD type = FILE_TYPE_DISK;
    // A device cannot be replaced, only written; nor can a file with other
    // hard links without losing them.
    if (existe && infos(fichier, &bi, &type) && (type != FILE_TYPE_DISK || bi.nNumberOfLinks > 1))
        return en_place(e, fichier);
    DWORD k = GetFullPathNameA(fichier, sizeof e.cible, e.cible, nullptr);
    if (k == 0 || k >= sizeof e.cible) return echec(fichier, ENAMETOOLONG);
    HANDLE h = INVALID_HANDLE_VALUE;
    for (int essai = 0; essai < 100 && h == INVALID_HANDLE_VALUE; essai++) {
        unsigned v = (unsigned)GetTickCount() * 2654435761u ^ (unsigned)GetCurrentProcessId() ^
                     (unsigned)essai * 40503u;
        if (snprintf(e.tmp, sizeof e.tmp, "%s.%06x", e.cible, v & 0xFFFFFF) >= (int)sizeof e.tmp) {
            e.tmp[0] = 0;
            return echec(fichier, ENAMETOOLONG);
        }
        h = CreateFileA(e.tmp, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                        nullptr);
        if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    if (h == INVALID_HANDLE_VALUE) {
        DWORD err = GetLastError();
        e.tmp[0] = 0;
        // A directory we may not write to can still hold a file we may.
        if (existe && err == ERROR_ACCESS_DENIED) return en_place(e, fichier);
        return echec_systeme(fichier, err);
    }
    int fd = _open_osfhandle((intptr_t)h, _O_WRONLY | _O_BINARY);
    e.f = fd >= 0 ? _fdopen(fd, "wb") : nullptr;
    if (!e.f) {
        if (fd >= 0)
            _close(fd);
        else
            CloseHandle(h);
        DeleteFileA(e.tmp);
        e.tmp[0] = 0;
        return echec(fichier, EIO);
    }
    return 1;
}

int ecriture_ferme(ecriture& e, const char* fichier) {
    errno = 0;
    bool ok = fflush(e.f) == 0 && !ferror(e.f);
    int err = errno ? errno : EIO;
    if (ok && e.tmp[0] && !FlushFileBuffers((HANDLE)_get_osfhandle(_fileno(e.f)))) {
        ok = false;
        err = EIO;
    }
    if (fclose(e.f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    e.f = nullptr;
    if (!e.tmp[0]) return ok ? 1 : echec(fichier, err);
    if (!ok) {
        DeleteFileA(e.tmp);
        e.tmp[0] = 0;
        return echec(fichier, err);
    }
    if (!MoveFileExA(e.tmp, e.cible, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DWORD code = GetLastError();
        DeleteFileA(e.tmp);
        e.tmp[0] = 0;
        return echec_systeme(fichier, code);
    }
    e.tmp[0] = 0;
    return 1;
}

void ecriture_abandonne(ecriture& e, const char* fichier, int err) {
    fclose(e.f);
    e.f = nullptr;
    if (e.tmp[0]) DeleteFileA(e.tmp);
    e.tmp[0] = 0;
    echec(fichier, err);
}

int meme_fichier(const char* fichier, FILE* f) {
    if (!f) return 0;
    BY_HANDLE_FILE_INFORMATION a, b;
    DWORD type;
    if (!infos(fichier, &a, &type)) return 0;
    HANDLE h = (HANDLE)_get_osfhandle(_fileno(f));
    if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h, &b)) return 0;
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

int est_dossier(FILE* f) {
    BY_HANDLE_FILE_INFORMATION b;
    HANDLE h = (HANDLE)_get_osfhandle(_fileno(f));
    return h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &b) &&
           (b.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}
