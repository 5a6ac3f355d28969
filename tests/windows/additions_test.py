#!/usr/bin/env python3
"""A session that uses every addition of tavelo (AJUSTER, PRECISION, the CSV
and DXF files, the searches after them), run by the Linux program and by the
Windows one under Wine: standard output, standard error, the exit status, the
journal and every file written must be the same bytes. What each addition
prints is checked on its own elsewhere; here the two builds must agree.

  additions_test.py TAVELO TAVELO.EXE EXEMPLES
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import run_case  # noqa: E402

CSV = (b"\xef\xbb\xbfnom;x;y;z\r\nK1;1000,5;2000,25;101,5\r\n\"K 2\";1400;2050;\r\n"
       b"mauvais;abc;1;2\r\nK3;1180.125;2420;\r\n")


def session(exemples):
    return "\n".join([
        "ecrire(journal.txt)",
        "lirecsv(points.csv)",
        "lire(%s)" % "AJUSTEMENT.TXT",
        "ecrirecsv(sortie.csv)",
        "ecriredxf(plan.dxf)",
        "ecrirecan(canevas.txt)",
        "ecrireobs(obs.txt)",
        "nouveau",
        "lirecan(canevas.txt)",
        "lireobs(obs.txt)",
        "algo=exp",
        "resoudre",
        "ajuster",
        "precision",
        "residus",
        "d(p,q)?",
        "terminer",
    ]) + "\n"


def lance(commande, exemples, entree):
    tmp = tempfile.mkdtemp(prefix="tavelo-additions-")
    shutil.copy(os.path.join(exemples, "AJUSTEMENT.TXT"), tmp)
    with open(os.path.join(tmp, "POINTS.CSV"), "wb") as f:
        f.write(CSV)
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    r = subprocess.run(commande, input=entree.encode(), cwd=tmp, env=env, capture_output=True,
                       timeout=300)
    fichiers = {}
    for nom in sorted(os.listdir(tmp)):
        with open(os.path.join(tmp, nom), "rb") as f:
            fichiers[nom] = f.read()
    shutil.rmtree(tmp, ignore_errors=True)
    return r.returncode, r.stdout, r.stderr, fichiers


def main():
    linux, windows, exemples = sys.argv[1:4]
    entree = session(exemples)
    a = lance([linux], exemples, entree)
    b = lance(["wine", windows], exemples, entree)
    if run_case.pas_parti(b[0], b[1]):
        print("note: status %d with %d bytes out under wine, run again" % (b[0], len(b[1])))
        b = lance(["wine", windows], exemples, entree)
    ok = True
    for quoi, x, y in (("exit status", a[0], b[0]), ("stdout", a[1], b[1]), ("stderr", a[2], b[2])):
        if x != y:
            print("FAIL: %s differs:\nLinux:   %r\nWindows: %r" % (quoi, x[-2000:], y[-2000:]))
            ok = False
    if sorted(a[3]) != sorted(b[3]):
        print("FAIL: files written: Linux %r, Windows %r" % (sorted(a[3]), sorted(b[3])))
        ok = False
    for nom in sorted(set(a[3]) & set(b[3])):
        if a[3][nom] != b[3][nom]:
            print("FAIL: %s differs" % nom)
            ok = False
    for attendu in ("JOURNAL.TXT", "SORTIE.CSV", "PLAN.DXF", "CANEVAS.TXT", "OBS.TXT"):
        if attendu not in a[3]:
            print("FAIL: the session wrote no %s" % attendu)
            ok = False
    for ligne in (b"# Ajustement:", b"# Precision:", b"X(P)="):
        if ligne not in a[1]:
            print("FAIL: no %r in the output" % ligne)
            ok = False
    if not ok:
        sys.exit(1)
    print("ok: %d bytes of output, %d files, the same on both" % (len(a[1]), len(a[3])))


if __name__ == "__main__":
    main()
