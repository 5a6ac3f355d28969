#!/usr/bin/env python3
"""What the window costs: RESOUDRE on a network of 50 unknown points, with the
window open on a private X server and without a display. Prints the median
times and their ratio. Not part of the suite (timings depend on the machine).

  mesure.py TAVELO [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import banc  # noqa: E402


def une(exe, entree, display):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    if display:
        env["DISPLAY"] = display
    with tempfile.TemporaryDirectory() as d:
        t0 = time.perf_counter()
        r = subprocess.run([exe], input=entree.encode(), cwd=d, env=env, capture_output=True)
        t = time.perf_counter() - t0
    return t, r.stdout


def main():
    exe = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    donnees = "\n".join(banc.reseau50()) + "\n"
    x = banc.Xvfb()
    try:
        mesures, sorties = {}, {}
        entrees = {"donnees": donnees + "TERMINER\n",
                   "resoudre": donnees + "RESOUDRE\nTERMINER\n"}
        for _ in range(runs):  # interleaved, so that the machine's drift falls on both
            for nom, entree in entrees.items():
                for cas, display in (("sans", None), ("fenetre", x.display)):
                    t, out = une(exe, entree, display)
                    mesures.setdefault((nom, cas), []).append(t)
                    sorties[nom, cas] = out
        temps = {k: statistics.median(v) for k, v in mesures.items()}
        if sorties["resoudre", "sans"] != sorties["resoudre", "fenetre"]:
            print("the window changed the output")
            return 1
        n = sorties["resoudre", "sans"].count(b"\nX(N")
        print("points solved: %d" % n)
        for cas in ("sans", "fenetre"):
            print("%-8s whole run %.3f s, data entry alone %.3f s, RESOUDRE %.3f s" % (
                cas, temps["resoudre", cas], temps["donnees", cas],
                temps["resoudre", cas] - temps["donnees", cas]))
        r_sans = temps["resoudre", "sans"] - temps["donnees", "sans"]
        r_fen = temps["resoudre", "fenetre"] - temps["donnees", "fenetre"]
        print("RESOUDRE with the window / without a display: %.3f" % (r_fen / r_sans))
        print("whole run with the window / without a display: %.3f" %
              (temps["resoudre", "fenetre"] / temps["resoudre", "sans"]))
    finally:
        x.arrete()
    return 0


if __name__ == "__main__":
    sys.exit(main())
