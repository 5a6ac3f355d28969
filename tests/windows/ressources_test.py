#!/usr/bin/env python3
"""The programs as they ship (in the zip): read back by Windows' own calls under
Wine, each has its icon, its version information (product, version,
description) and its manifest (supported Windows versions, DPI awareness), and
no debug section is left in it.

    ressources_test.py OBJDUMP RESSOURCES.EXE DIST VERSION
"""
import os
import subprocess
import sys
import tempfile
import zipfile


def main():
    objdump, lecteur, dist, version = sys.argv[1:5]
    nom = "tavelo-%s-win64" % version
    ok = True
    with tempfile.TemporaryDirectory(prefix="tavelo-ressources-") as tmp:
        with zipfile.ZipFile(os.path.join(dist, nom + ".zip")) as z:
            z.extractall(tmp)
        for exe, description in (("tavelo", "tavelo, calculs topographiques"),
                                 ("tavelo-ancien", "tavelo-ancien, edition anterieure de tavelo")):
            chemin = os.path.join(tmp, nom, exe + ".exe")
            sections = subprocess.run([objdump, "-h", chemin], capture_output=True, text=True,
                                      check=True).stdout
            if ".debug" in sections or ".text" not in sections:
                print("FAIL: %s ships with debug sections (or was not read)" % exe)
                ok = False
            r = subprocess.run(["wine", lecteur, chemin], capture_output=True, timeout=120)
            lu = r.stdout.decode("latin-1").replace("\r\n", "\n")
            for attendu in ("version %s.0\n" % version, "ProductName=tavelo\n",
                            "ProductVersion=%s\n" % version, "FileDescription=%s\n" % description,
                            "OriginalFilename=%s.exe\n" % exe, "icons 1\n", "<supportedOS Id=",
                            "<dpiAware", "PerMonitorV2", 'level="asInvoker"'):
                if attendu not in lu:
                    print("FAIL: %s: no %r in what Windows reads:\n%s" % (exe, attendu, lu))
                    ok = False
    if not ok:
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
