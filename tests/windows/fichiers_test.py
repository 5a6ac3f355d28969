#!/usr/bin/env python3
"""Files on Windows, under Wine.

  fichiers_test.py TAVELO.EXE TIENT.EXE occupe
      ECRIRECAN over a file that another program holds open, sharing
      nothing: the report names the file with the system's reason, the same
      as reading it gives, the old file is intact, nothing is left beside
      it; once it is let go, the same command replaces it.
"""
import os
import subprocess
import sys
import tempfile

ANCIEN = (b"<VASLEK> Liste des points du canevas\n"
          b" A 1.000000 2.000000 -999.000000 -999.000000 -999.000000 -999.000000 \n")


def tavelo(exe, tmp, lignes):
    return subprocess.run(["wine", exe], input=("\n".join(lignes) + "\nterminer\n").encode(),
                          cwd=tmp, capture_output=True, timeout=120)


def occupe(exe, tient):
    ok = True
    with tempfile.TemporaryDirectory(prefix="tavelo-fichiers-") as tmp:
        chemin = os.path.join(tmp, "C.TXT")
        with open(chemin, "wb") as f:
            f.write(ANCIEN)
        t = subprocess.Popen(["wine", tient, "C.TXT"], cwd=tmp, stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        if t.stdout.readline().strip() != b"pret":
            print("FAIL: the holder could not open the file: %r" % t.stderr.read())
            sys.exit(1)
        r = tavelo(exe, tmp, ["x(b)=5", "y(b)=6", "ecrirecan(c.txt)", "lirecan(c.txt)",
                              "lireobs(c.txt)", "lirecsv(c.txt)", "lire(c.txt)"])
        t.stdin.close()
        t.wait(60)
        # One cause, one reason, whether the file is written or read.
        err = r.stderr.decode("latin-1")
        if err != "C.TXT: Permission denied\n" * 5:
            print("FAIL: the reports are %r, not the file's name and one reason five times" % err)
            ok = False
        if open(chemin, "rb").read() != ANCIEN:
            print("FAIL: the file held open was changed")
            ok = False
        if sorted(os.listdir(tmp)) != ["C.TXT"]:
            print("FAIL: files left beside it: %r" % os.listdir(tmp))
            ok = False
        r = tavelo(exe, tmp, ["x(b)=5", "y(b)=6", "ecrirecan(c.txt)"])
        if r.stderr or b" B 5.000000 6.000000" not in open(chemin, "rb").read():
            print("FAIL: once let go, the file was not replaced: %r" % r.stderr)
            ok = False
    return ok


def main():
    exe, tient, cas = sys.argv[1:4]
    if not {"occupe": lambda: occupe(exe, tient)}[cas]():
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
