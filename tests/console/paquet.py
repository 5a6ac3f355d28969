#!/usr/bin/env python3
"""The package: the manual page and what `make install` puts in place.

    paquet.py man SOURCE_DIR          the manual page renders without a warning
    paquet.py install BUILD_DIR       installing below DESTDIR gives the listed files

Exit status 77 (skipped) when man is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile

SKIP = 77


def echec(texte):
    print(texte)
    sys.exit(1)


def manuel(source):
    if not shutil.which("man"):
        print("skipped: no man (install the man-db package)")
        sys.exit(SKIP)
    page = os.path.join(source, "man", "tavelo.1")
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8", MANPAGER="cat", PAGER="cat")
    r = subprocess.run(["man", "--warnings", "-l", page], env=env, capture_output=True)
    if r.returncode != 0 or r.stderr:
        echec("man --warnings -l %s: status %d\n%s" % (page, r.returncode, r.stderr.decode()))
    texte = r.stdout.decode("utf-8", "replace")
    # Every command, every setting, each file format and the exit status have their place.
    mots = ["TERMINER", "RESOUDRE", "NOUVEAU", "DONNEES", "RESIDUS", "PONDER", "POINTS",
            "AIDE", "HELP", "AUTEUR", "X(A)=v", "D(A,B)=v~s", "DILZ(A,B,LZ)", "ANGLE(A,B,C)",
            "ANGLE1(A,B,C)", "G(A,B)", "CALCULER(", "CSPI", "CSIP1(", "CSIP(", "V0(", "V0C(",
            "V0NP(", "CHEMIN(", "ALIGN(", "LIRE(", "ECRIRE(", "LIRECAN(", "ECRIRECAN(",
            "LIREOBS(", "ECRIREOBS(", "ECRIREDESSIN(", "ECARTSTOP", "SIGMAANGLE", "SIGMAD1",
            "ESTOP", "DEPLINIT", "VARSIM", "ECHELLE", "VITESSEDG", "ALGO", "PAIRES", "COEF",
            "Point-list file", "Observation file", "EXIT STATUS", "tavelo-ancien"]
    absents = [m for m in mots if m not in texte]
    if absents:
        echec("the manual page does not mention: %s" % ", ".join(absents))


def installer(build):
    with tempfile.TemporaryDirectory(prefix="tavelo-install-") as dest:
        env = dict(os.environ, DESTDIR=dest)
        r = subprocess.run(["cmake", "--install", build, "--prefix", "/usr"], env=env,
                           capture_output=True, text=True)
        if r.returncode != 0:
            echec("cmake --install failed:\n%s%s" % (r.stdout, r.stderr))
        racine = os.path.join(dest, "usr")
        attendus = ["bin/tavelo", "bin/tavelo-ancien", "share/man/man1/tavelo.1",
                    "share/man/man1/tavelo-ancien.1",
                    "share/doc/tavelo/examples/TRILATERATION.TXT",
                    "share/doc/tavelo/examples/CHEMINEMENT.TXT",
                    "share/doc/tavelo/examples/PRECISION.TXT",
                    "share/doc/tavelo/glibc-libm/COPYING.LIB"]
        # The modules that the build made go beside the programs, where they look for them.
        attendus += ["bin/" + m for m in ("tavelo-x11.so", "tavelo-libedit.so")
                     if os.path.exists(os.path.join(build, m))]
        manquants = [f for f in attendus if not os.path.exists(os.path.join(racine, f))]
        if manquants:
            echec("not installed: %s" % ", ".join(manquants))
        for exe in ("tavelo", "tavelo-ancien"):
            chemin = os.path.join(racine, "bin", exe)
            if not os.access(chemin, os.X_OK):
                echec("%s is not executable" % chemin)
            r = subprocess.run([chemin], input=b"terminer\n", capture_output=True,
                               env={k: v for k, v in os.environ.items() if k != "DISPLAY"})
            if r.returncode != 0 or not r.stdout.startswith(b"# Logiciel de calculs"):
                echec("installed %s does not run: status %d" % (exe, r.returncode))
        lien = os.path.join(racine, "share/man/man1/tavelo-ancien.1")
        if os.path.realpath(lien) != os.path.realpath(os.path.join(racine, "share/man/man1/tavelo.1")):
            echec("tavelo-ancien.1 is not the manual page of tavelo")


def main():
    quoi, dossier = sys.argv[1], sys.argv[2]
    {"man": manuel, "install": installer}[quoi](dossier)


if __name__ == "__main__":
    main()
