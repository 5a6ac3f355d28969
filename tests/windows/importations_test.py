#!/usr/bin/env python3
"""Every function that a Windows program imports exists where Wine loads it:
an import that the system lacks (or only stubs) is never bound at load time,
since the program would then die when it starts or at the first call.

    importations_test.py OBJDUMP CHERCHE_FONCTIONS.EXE PROGRAM.EXE...
"""
import shutil
import subprocess
import sys


def importations(objdump, exe):
    """(DLL, function) pairs of exe's import table, as objdump reads it."""
    sortie = subprocess.run([objdump, "-p", exe], capture_output=True, text=True,
                            check=True).stdout
    paires, dll = [], None
    for l in sortie.splitlines():
        l = l.strip()
        champs = l.split()
        if l.startswith("DLL Name:"):
            dll = l.split(":", 1)[1].strip()
        elif not champs:  # a DLL's list ends with a blank line
            dll = None
        elif dll and len(champs) == 3 and all(c in "0123456789abcdef" for c in champs[0]):
            paires.append((dll, champs[2]))
    return paires


def main():
    objdump, cherche = sys.argv[1:3]
    if not shutil.which(objdump):
        print("tavelo: test skipped: no %s" % objdump)
        sys.exit(77)
    ok = True
    for exe in sys.argv[3:]:
        paires = importations(objdump, exe)
        if len(paires) < 20 or not any(d.upper() == "KERNEL32.DLL" for d, _ in paires):
            print("FAIL: %s: the import table was not read (%d functions)" % (exe, len(paires)))
            ok = False
            continue
        entree = "".join("%s %s\n" % p for p in paires)
        r = subprocess.run(["wine", cherche], input=entree.encode(), capture_output=True,
                           timeout=120)
        sortie = r.stdout.decode("latin-1")
        if r.returncode != 0 or "%d cherchees, 0 manquent" % len(paires) not in sortie:
            print("FAIL: %s:\n%s" % (exe, sortie.strip()))
            ok = False
        else:
            print("ok: %s, %d imported functions, all found" % (exe, len(paires)))
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
