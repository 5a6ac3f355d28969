#!/usr/bin/env python3
"""Ctrl-C and Ctrl-Break on Windows, delivered by Wine as console control
events (GenerateConsoleCtrlEvent, from envoie_ctrl.exe) during a long
RESOUDRE read from a command file: the computation stops with its one line,
the points stay unknown, the session goes on and TERMINER ends it with 0.
Skipped (77), and said so, when Wine cannot send the event.

  ctrl_c_test.py ENVOIE_CTRL.EXE TAVELO.EXE RESEAU.PY CTRL_C|CTRL_BREAK
"""
import os
import subprocess
import sys
import tempfile


def main():
    envoie, exe, reseau, evenement = sys.argv[1:5]
    with tempfile.TemporaryDirectory(prefix="tavelo-ctrl-") as tmp:
        # 100 unknown points by steepest descent with short steps: seconds of work.
        lignes = subprocess.run([sys.executable, reseau, "100", "300", "1"], capture_output=True,
                                text=True, check=True).stdout.splitlines()
        lignes = [l for l in lignes if l not in ("RESOUDRE", "TERMINER")]
        with open(os.path.join(tmp, "RESEAU.TXT"), "w") as f:
            f.write("\n".join(lignes + ["ALGO=DG", "VITESSEDG=1E-7", "RESOUDRE", ""]))
        entree = "LIRE(reseau.txt)\n@%s 400\nh?\nPOINTS\nterminer\n" % evenement
        r = subprocess.run(["wine", envoie, exe], input=entree.encode(), cwd=tmp,
                           capture_output=True, timeout=240)
        sortie = r.stdout.decode("latin-1").splitlines()
        erreurs = r.stderr.decode("latin-1")
        ok = True
        if "GenerateConsoleCtrlEvent failed" in erreurs:
            # Wine 8 delivers CTRL_C_EVENT but refuses CTRL_BREAK_EVENT.
            print("tavelo: test skipped: Wine cannot send %s (%s)" % (evenement, erreurs.strip()))
            sys.exit(77)
        # The line comes after what the search printed last, on its line.
        if not any(l.endswith("# Calcul interrompu") for l in sortie):
            print("FAIL: no '# Calcul interrompu' line")
            ok = False
        if any(l.startswith("X(P") or l.startswith("Y(P") for l in sortie):
            print("FAIL: the interrupted computation left results")
            ok = False
        if "H=0.000000" not in sortie:
            print("FAIL: the session did not go on after the interruption")
            ok = False
        if r.returncode != 0:
            print("FAIL: exit status %d after TERMINER" % r.returncode)
            ok = False
        if not ok:
            print("output:\n" + "\n".join(sortie[-20:]) + "\nstderr:\n" + erreurs)
            sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
