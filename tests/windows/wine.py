#!/usr/bin/env python3
"""The Wine prefix that the Windows tests share, made once per test run.

  wine.py prefixe DOSSIER     makes (or remakes) the prefix DOSSIER
Exits 77 (skipped) when there is no Wine.
"""
import os
import shutil
import subprocess
import sys


def main():
    dossier = os.path.abspath(sys.argv[2])
    if not shutil.which("wine"):
        print("tavelo: Windows tests skipped: no Wine (install the wine package)")
        sys.exit(77)
    shutil.rmtree(dossier, ignore_errors=True)
    env = dict(os.environ, WINEPREFIX=dossier, WINEDEBUG="-all")
    env.pop("DISPLAY", None)
    r = subprocess.run(["wineboot", "-i"], env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=300)
    subprocess.run(["wineserver", "-w"], env=env, timeout=120)
    if r.returncode != 0 or not os.path.isdir(os.path.join(dossier, "drive_c")):
        print("FAIL: wineboot -i did not make %s (status %d)" % (dossier, r.returncode))
        sys.exit(1)
    # Wine links the user's Documents, Desktop and the like to the home
    # folder: what the tests install or write there would outlive the prefix
    # and meet the next run. They become folders of the prefix's own.
    for u in os.listdir(os.path.join(dossier, "drive_c", "users")):
        base = os.path.join(dossier, "drive_c", "users", u)
        for nom in os.listdir(base):
            chemin = os.path.join(base, nom)
            if os.path.islink(chemin):
                os.remove(chemin)
                os.mkdir(chemin)
    print("ok: %s" % dossier)


if __name__ == "__main__":
    main()
