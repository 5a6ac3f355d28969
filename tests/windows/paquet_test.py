#!/usr/bin/env python3
"""The Windows package, under Wine.

The zip holds what a user needs and nothing else: both programs, the Windows
README and the licence as CR LF text, the manual as HTML, the examples in
EXAMPLES, glibc's licence. The installer, run silently, puts the programs under
Program Files and the examples in the user's own folder (Documents\\tavelo),
where its Start-menu entries start; the programs read the examples from there
as a user types it; the Add/Remove entry has its icon, version, publisher and
size. The uninstaller, run silently, removes what was installed and leaves what
the user wrote: a journal in the folder, one among the examples, and an
example the user changed.

  paquet_test.py DIST VERSION SOURCES
"""
import glob
import os
import struct
import subprocess
import sys
import zipfile

echecs = []


def verifie(ok, quoi):
    if not ok:
        echecs.append(quoi)
        print("FAIL: " + quoi)


def dossier_de_travail(lnk):
    """The working folder written in a shell link (MS-SHLLINK), or None."""
    d = open(lnk, "rb").read()
    drapeaux = struct.unpack_from("<I", d, 0x14)[0]
    p = 0x4C
    if drapeaux & 0x1:  # HasLinkTargetIDList
        p += 2 + struct.unpack_from("<H", d, p)[0]
    if drapeaux & 0x2:  # HasLinkInfo
        p += struct.unpack_from("<I", d, p)[0]
    large = 2 if drapeaux & 0x80 else 1  # IsUnicode
    for bit in (0x4, 0x8, 0x10):  # name, relative path, working folder
        if not drapeaux & bit:
            if bit == 0x10:
                return None
            continue
        n = struct.unpack_from("<H", d, p)[0]
        texte = d[p + 2:p + 2 + n * large]
        p += 2 + n * large
        if bit == 0x10:
            # Wine counts the terminating NUL that the format leaves out.
            return texte.decode("utf-16-le" if large == 2 else "latin-1").rstrip("\x00")
    return None


def wine(*args, entree=None, cwd=None):
    r = subprocess.run(["wine"] + list(args), input=entree, cwd=cwd, capture_output=True,
                       timeout=120)
    subprocess.run(["wineserver", "-w"], timeout=120)
    return r


def cle_desinstallation():
    r = wine("reg", "query", r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tavelo")
    return r.stdout.decode("latin-1") if r.returncode == 0 else ""


def zip_(dist, nom, sources):
    z = os.path.join(dist, nom + ".zip")
    if not os.path.exists(z):
        verifie(False, "no %s" % z)
        return
    exemples = ["EXAMPLES/" + f for f in os.listdir(os.path.join(sources, "examples"))]
    attendus = {nom + "/" + f
                for f in ["tavelo.exe", "tavelo-ancien.exe", "README.txt", "LICENSE.txt",
                          "tavelo.html", "glibc-libm/COPYING.LIB", "glibc-libm/README.md"]
                + exemples}
    with zipfile.ZipFile(z) as f:
        fichiers = {n for n in f.namelist() if not n.endswith("/")}
        lis = lambda n: f.read(nom + "/" + n) if nom + "/" + n in fichiers else b""
        html, readme, licence = lis("tavelo.html"), lis("README.txt"), lis("LICENSE.txt")
    verifie(fichiers == attendus, "the zip holds %r" % sorted(fichiers ^ attendus))
    verifie(b"<html" in html.lower() and b"RESOUDRE" in html,
            "tavelo.html is not the manual page as HTML")
    for n, t in (("README.txt", readme), ("LICENSE.txt", licence)):
        verifie(t and t.count(b"\n") == t.count(b"\r\n") and t.endswith(b"\r\n"),
                "%s is not CR LF text" % n)
    verifie(licence.startswith(b"MIT License") and b"the tavelo authors" in licence,
            "LICENSE.txt is not the MIT licence of the tavelo authors")
    for mot in (b"tavelo.html", b"Documents\\tavelo", b"LIRE(EXAMPLES\\TRILATERATION.TXT)",
                b"29 characters", b"tavelo-ancien", b"drive letter"):
        verifie(mot in readme, "README.txt does not say %r" % mot)
    verifie(b"make run" not in readme and b"man -l" not in readme,
            "README.txt speaks of the Linux commands")


def installe(dist, version):
    setup = os.path.join(dist, "tavelo-%s-setup.exe" % version)
    if not os.path.exists(setup):
        verifie(False, "no %s" % setup)
        return
    c = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    programmes = os.path.join(c, "Program Files", "tavelo")
    r = wine(setup, "/S")
    utilisateurs = [u for u in glob.glob(os.path.join(c, "users", "*")) if
                    os.path.basename(u) != "Public"]
    if len(utilisateurs) != 1:
        verifie(False, "no one user in the prefix: %r" % utilisateurs)
        return
    dossier = os.path.join(utilisateurs[0], "Documents", "tavelo")
    menu = os.path.join(utilisateurs[0], "AppData", "Roaming", "Microsoft", "Windows",
                        "Start Menu", "Programs", "tavelo")
    for f in ("tavelo.exe", "tavelo-ancien.exe", "tavelo.html", "README.txt", "LICENSE.txt",
              "uninstall.exe", "glibc-libm/COPYING.LIB"):
        verifie(os.path.exists(os.path.join(programmes, f)),
                "the installer did not put %s in Program Files\\tavelo (status %d)" %
                (f, r.returncode))
    verifie(not os.path.exists(os.path.join(programmes, "examples")),
            "examples left under Program Files")
    for f in ("TRILATERATION.TXT", "AJUSTEMENT.TXT"):
        verifie(os.path.exists(os.path.join(dossier, "EXAMPLES", f)),
                "no %s in the user's folder" % f)
    liens = sorted(os.listdir(menu)) if os.path.isdir(menu) else []
    verifie(len(liens) == 6, "the Start-menu entries are %r" % liens)
    attendu = None
    for nom in ("tavelo.lnk", "tavelo-ancien.lnk"):
        lnk = os.path.join(menu, nom)
        travail = dossier_de_travail(lnk) if os.path.exists(lnk) else None
        verifie(travail is not None and travail.lower().endswith("\\documents\\tavelo"),
                "%s starts in %r, not the user's Documents\\tavelo" % (nom, travail))
        attendu = attendu or travail
    cle = cle_desinstallation()
    for mot in ("DisplayIcon", "tavelo.exe,0", "DisplayVersion", version, "Publisher",
                "the tavelo authors", "EstimatedSize", "UninstallString"):
        verifie(mot in cle, "the Add/Remove entry has no %r:\n%s" % (mot, cle))

    # As the Start-menu entry starts it: in the user's folder, typing a relative name.
    for exe in ("tavelo.exe", "tavelo-ancien.exe"):
        r = wine(os.path.join(programmes, exe), cwd=dossier,
                 entree=b"lire(examples\\trilateration.txt)\nterminer\n")
        verifie(b"X(P)=1150.000759\nY(P)=2179.998935\n" in r.stdout,
                "%s did not solve EXAMPLES\\TRILATERATION.TXT from the user's folder: %r" %
                (exe, r.stdout[-300:]))
    r = wine(os.path.join(programmes, "tavelo.exe"), cwd=dossier,
             entree=b"ecrire(journal.txt)\nh=1\necrire(examples\\j.txt)\nh=2\nterminer\n")
    with open(os.path.join(dossier, "EXAMPLES", "AJUSTEMENT.TXT"), "ab") as f:
        f.write(b"# une ligne a moi\n")
    a_garder = {os.path.join(dossier, "JOURNAL.TXT"): None,
                os.path.join(dossier, "EXAMPLES", "J.TXT"): None,
                os.path.join(dossier, "EXAMPLES", "AJUSTEMENT.TXT"): None}
    for f in a_garder:
        a_garder[f] = open(f, "rb").read() if os.path.exists(f) else None
        verifie(a_garder[f], "the user's %s was not written" % f)

    wine(os.path.join(programmes, "uninstall.exe"), "/S")
    # The uninstaller copies itself away and waits for nothing: give it its time.
    subprocess.run(["wineserver", "-w"], timeout=120)
    for f, avant in a_garder.items():
        verifie(os.path.exists(f) and open(f, "rb").read() == avant,
                "the uninstaller removed or changed the user's %s" % f)
    verifie(not os.path.exists(os.path.join(dossier, "EXAMPLES", "TRILATERATION.TXT")),
            "the uninstaller left the unchanged example TRILATERATION.TXT")
    verifie(not os.path.exists(programmes), "the uninstaller left %r" %
            (os.listdir(programmes) if os.path.isdir(programmes) else programmes))
    verifie(not os.path.exists(menu), "the uninstaller left the Start-menu entries")
    verifie(cle_desinstallation() == "", "the uninstaller left the Add/Remove entry")


def main():
    dist, version, sources = sys.argv[1:4]
    nom = "tavelo-%s-win64" % version
    zip_(dist, nom, sources)
    installe(dist, version)
    if echecs:
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
