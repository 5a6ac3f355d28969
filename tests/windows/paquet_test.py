#!/usr/bin/env python3
"""The Windows package: the zip holds what a user needs and nothing else,
the manual is there as HTML, and the installer installs under Program Files
with its Start-menu entry, then uninstalls cleanly (run silently by Wine).

  paquet_test.py DIST VERSION SOURCES
"""
import os
import subprocess
import sys
import zipfile


def main():
    dist, version, sources = sys.argv[1:4]
    ok = True
    nom = "tavelo-%s-win64" % version
    z = os.path.join(dist, nom + ".zip")
    exemples = ["examples/" + f for f in os.listdir(os.path.join(sources, "examples"))]
    attendus = {nom + "/" + f
                for f in ["tavelo.exe", "tavelo-ancien.exe", "README.md", "tavelo.html",
                          "glibc-libm/COPYING.LIB", "glibc-libm/README.md"] + exemples}
    if not os.path.exists(z):
        print("FAIL: no %s" % z)
        sys.exit(1)
    with zipfile.ZipFile(z) as f:
        fichiers = {n for n in f.namelist() if not n.endswith("/")}
        html = f.read(nom + "/tavelo.html").decode("latin-1") if nom + "/tavelo.html" in fichiers else ""
    if fichiers != attendus:
        print("FAIL: the zip holds %r" % sorted(fichiers ^ attendus))
        ok = False
    if "<html" not in html.lower() or "RESOUDRE" not in html:
        print("FAIL: tavelo.html is not the manual page as HTML")
        ok = False
    setup = os.path.join(dist, "tavelo-%s-setup.exe" % version)
    if not os.path.exists(setup):
        print("FAIL: no %s" % setup)
        sys.exit(1)
    c = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    dossier = os.path.join(c, "Program Files", "tavelo")
    r = subprocess.run(["wine", setup, "/S"], capture_output=True, timeout=120)
    subprocess.run(["wineserver", "-w"], timeout=120)
    for f in ("tavelo.exe", "tavelo-ancien.exe", "tavelo.html", "uninstall.exe",
              "examples/TRILATERATION.TXT", "glibc-libm/COPYING.LIB"):
        if not os.path.exists(os.path.join(dossier, f)):
            print("FAIL: the installer did not put %s in Program Files\\tavelo (status %d)" %
                  (f, r.returncode))
            ok = False
    menu = os.path.join(c, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                        "tavelo", "tavelo.lnk")
    if not os.path.exists(menu):
        print("FAIL: no Start-menu entry %s" % menu)
        ok = False
    subprocess.run(["wine", os.path.join(dossier, "uninstall.exe"), "/S"], capture_output=True,
                   timeout=120)
    subprocess.run(["wineserver", "-w"], timeout=120)
    if os.path.exists(os.path.join(dossier, "tavelo.exe")) or os.path.exists(menu):
        print("FAIL: the uninstaller left the programs or the Start-menu entry")
        ok = False
    if not ok:
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
