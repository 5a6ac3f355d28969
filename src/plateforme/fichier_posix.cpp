// Files on POSIX systems: mkstemp beside the target, fsync, rename.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "plateforme/fichier.h"

static_assert(PATH_MAX <= MAXCHEMIN, "realpath writes up to PATH_MAX bytes");

void signale_erreur(const char* fichier, int err) {
    errno = err;
    perror(fichier);
}

// Reports fichier with the reason err, as for a file that cannot be opened.
static int echec(const char* fichier, int err) {
    signale_erreur(fichier, err);
    return 0;
}

// The file itself, emptied: what a failed write then leaves is lost.
static int en_place(ecriture& e, const char* fichier) {
    e.f = fopen(fichier, "w");
    if (!e.f) return echec(fichier, errno);
    return 1;
}

int ecriture_ouvre(ecriture& e, const char* fichier) {
    e.f = nullptr;
    e.tmp[0] = 0;
    e.cible[0] = 0;
    struct stat st;
    bool existe = stat(fichier, &st) == 0;
    if (existe && S_ISDIR(st.st_mode)) return echec(fichier, EISDIR);
    // A device or a pipe cannot be replaced, only written. Nor can a file
    // without losing what the rename would not carry over: its other hard
    // links, its owner; those are emptied and written where they are.
    if (existe && (!S_ISREG(st.st_mode) || st.st_nlink > 1 || st.st_uid != geteuid()))
        return en_place(e, fichier);
    if (existe) {
        if (access(fichier, W_OK) != 0) return echec(fichier, errno);
        if (!realpath(fichier, e.cible)) return echec(fichier, errno);
    } else if (snprintf(e.cible, sizeof e.cible, "%s", fichier) >= (int)sizeof e.cible) {
        return echec(fichier, ENAMETOOLONG);
    }
    if (snprintf(e.tmp, sizeof e.tmp, "%s.XXXXXX", e.cible) >= (int)sizeof e.tmp) {
        e.tmp[0] = 0;
        return echec(fichier, ENAMETOOLONG);
    }
    int fd = mkstemp(e.tmp);
    if (fd < 0) {
        int err = errno;
        e.tmp[0] = 0;
        // A directory we may not write to can still hold a file we may.
        if (existe && (err == EACCES || err == EPERM)) return en_place(e, fichier);
        return echec(fichier, err);
    }
    mode_t masque = umask(0);
    umask(masque);
    fchmod(fd, existe ? (st.st_mode & 07777) : (0666 & ~masque));
    e.f = fdopen(fd, "w");
    if (!e.f) {
        int err = errno;
        close(fd);
        unlink(e.tmp);
        e.tmp[0] = 0;
        return echec(fichier, err);
    }
    return 1;
}

int ecriture_ferme(ecriture& e, const char* fichier) {
    errno = 0;
    bool ok = fflush(e.f) == 0 && !ferror(e.f);
    int err = errno ? errno : EIO;
    if (ok && e.tmp[0] && fsync(fileno(e.f)) != 0) {
        ok = false;
        err = errno;
    }
    if (fclose(e.f) != 0 && ok) {
        ok = false;
        err = errno;
    }
    e.f = nullptr;
    if (!e.tmp[0]) return ok ? 1 : echec(fichier, err);
    if (ok && rename(e.tmp, e.cible) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlink(e.tmp);
        e.tmp[0] = 0;
        return echec(fichier, err);
    }
    e.tmp[0] = 0;
    // The rename itself survives a crash once the directory is on disk.
    char dossier[MAXCHEMIN];
    snprintf(dossier, sizeof dossier, "%s", e.cible);
    char* barre = strrchr(dossier, '/');
    if (barre)
        barre == dossier ? (void)(barre[1] = 0) : (void)(*barre = 0);
    else
        snprintf(dossier, sizeof dossier, ".");
    int fd = open(dossier, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return 1;
}

void ecriture_abandonne(ecriture& e, const char* fichier, int err) {
    fclose(e.f);
    e.f = nullptr;
    if (e.tmp[0]) unlink(e.tmp);
    e.tmp[0] = 0;
    echec(fichier, err);
}

int meme_fichier(const char* fichier, FILE* f) {
    struct stat st, sf;
    if (!f || stat(fichier, &st) != 0 || fstat(fileno(f), &sf) != 0) return 0;
    return st.st_dev == sf.st_dev && st.st_ino == sf.st_ino;
}

int est_dossier(FILE* f) {
    struct stat st;
    return fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode);
}
