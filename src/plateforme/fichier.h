// The files' platform side, one implementation a platform: writing a file in
// place of another, and telling whether a name and an open stream are one file.
//
// A file is written beside its final name and put in place, by a rename, only
// once it is complete: a failed write (disk full, file size limit, a file held
// by another program) leaves the old file as it was. A file that a rename
// would change otherwise (a device, a file with other hard links or another
// owner, in a directory we may not write to) is emptied and written in place.
#pragma once

#include <cstdio>

constexpr int MAXCHEMIN = 4096;  // bytes of a file name, its terminating NUL included

struct ecriture {
    FILE* f;                // the stream to write to
    char tmp[MAXCHEMIN];    // the new file beside the target, "" when written in place
    char cible[MAXCHEMIN];  // the file replaced (symbolic links followed)
};

// Opens the new file for fichier. 0, after the error report on standard
// error (the file name, ": ", the reason), when it cannot be written.
int ecriture_ouvre(ecriture& e, const char* fichier);

// Completes it: flushed, synced to disk, then renamed over the target. On any
// error the report names fichier, the new file is removed and the old one is
// intact. 1 when the new file is in place.
int ecriture_ferme(ecriture& e, const char* fichier);

// Gives it up after an error of the caller's (err): the new file is removed
// and the old one intact (a file written in place keeps what was written);
// the report names fichier.
void ecriture_abandonne(ecriture& e, const char* fichier, int err);

// 1 when the file named is the one open as f (the same device and inode, or
// volume and file index), whatever names lead to it.
int meme_fichier(const char* fichier, FILE* f);

// 1 when the stream f, opened for reading, is a directory: it opens on some
// systems but cannot be read.
int est_dossier(FILE* f);

// Reports fichier and the reason err (an errno value) on standard error, as
// the standard library's error report does.
void signale_erreur(const char* fichier, int err);
