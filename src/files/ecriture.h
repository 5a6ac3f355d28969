// A file written beside its final name and put in place, by a rename, only
// once it is complete: a failed write (disk full, file size limit) leaves the
// old file as it was. A file that a rename would change otherwise (a device,
// a file with other hard links or another owner, in a directory we may not
// write to) is emptied and written in place.
#pragma once

#include <climits>
#include <cstdio>

struct ecriture {
    FILE* f;               // the stream to write to
    char tmp[PATH_MAX];    // the new file beside the target, "" when written in place
    char cible[PATH_MAX];  // the file replaced (symbolic links followed)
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
