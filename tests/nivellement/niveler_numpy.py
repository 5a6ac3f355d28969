#!/usr/bin/env python3
"""NIVELER against the numpy model of tests/outils/nivellement_ref.py on a few
levelling networks: every line tavelo prints has the model's text, and every
number the model's value to the printed digits.

  niveler_numpy.py TAVELO          runs every network
  niveler_numpy.py TAVELO NAME     prints what tavelo prints for one of them
"""
import os
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "precision"))
sys.path.insert(0, os.path.join(ICI, "..", "outils"))
import nivellement_ref  # noqa: E402
from reseaux_nivellement import PLANTEE, RESEAUX  # noqa: E402
from modele_numpy import compare, tavelo  # noqa: E402  (PRECISION's, the banner apart)


def main():
    exe = os.path.abspath(sys.argv[1])
    if len(sys.argv) > 2:
        print("\n".join(tavelo(exe, RESEAUX[sys.argv[2]])))
        return
    ok = True
    for nom, lignes in RESEAUX.items():
        obtenu, attendu = tavelo(exe, lignes), nivellement_ref.rejoue(lignes)
        ok = compare(nom, obtenu, attendu) and ok
    # The blunders planted are the differences named.
    for nom, plantee in (("boucle_faute", "DH(B,C)"), ("simule_faute", PLANTEE)):
        if "# Faute probable: %s" % plantee not in tavelo(exe, RESEAUX[nom]):
            print("%s: the blunder in %s is not named" % (nom, plantee))
            ok = False
    print("ok" if ok else "FAIL")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
