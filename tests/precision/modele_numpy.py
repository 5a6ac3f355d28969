#!/usr/bin/env python3
"""PRECISION against the numpy model of tests/outils/precision_ref.py on a few
networks: every line tavelo prints has the model's text, and every number the
model's value to the printed digits.

  modele_numpy.py TAVELO          runs every network
  modele_numpy.py TAVELO NAME     prints what tavelo prints for one of them
"""
import os
import re
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)
sys.path.insert(0, os.path.join(ICI, "..", "outils"))
import lance  # noqa: E402
import precision_ref  # noqa: E402

CONNUS = ["X(A)=1000", "Y(A)=2000", "X(B)=1420.5", "Y(B)=2030.2",
          "X(C)=1210.3", "Y(C)=2380.7", "X(D)=980.4", "Y(D)=2310.9"]

EXEMPLE = open(os.path.join(ICI, "..", "..", "examples", "PRECISION.TXT")).read().splitlines()

RESEAUX = {
    # The worked example of the manual: two unknown points from four known
    # ones by distances, angles and bearings, default and stated sigmas, a
    # weight factor of 2, a distance and an angle between known points.
    "exemple": EXEMPLE,
    # The same with 5 cm too much in D(A,P), as the manual tells it.
    "exemple_faute": [l.replace("D(A,P)=212.8360", "D(A,P)=212.8860") for l in EXEMPLE],
    # CALCULER of one point among unknown ones: the observations that reach
    # a point left unknown, coincident points and a zero weight factor stay
    # out; other default sigmas; then the same point again, known, recomputed.
    "calculer": CONNUS + [
        "X(A2)=1000", "Y(A2)=2000", "SIGMAD=0.004", "SIGMAANGLE=0.002",
        "D(A,P)=212.8360", "D(B,P)=295.9804~0.003", "D(C,P)=237.6278",
        "G(A,P)=49.8762", "D(P,Q)=158.2672", "D(A,U)=12", "G(A,A2)=3",
        "ANGLE(A2,A,P)=10", "ANGLE(P,A,A2)=10", "COEF=0", "D(D,P)=200", "COEF=1",
        "ANGLE(A,D,C)=285.2413~0.002", "CALCULER(P)", "PRECISION",
        "NOUVEAU", "D(A,P)=212.8360", "D(B,P)=295.9804~0.003", "D(C,P)=237.6278", "CALCULER(P)", "PRECISION",
    ],
    # A blunder of 5 cm in one distance: its line flagged, and named last.
    "faute": CONNUS + [
        "D(A,P)=212.8860~0.003", "D(B,P)=295.9804~0.003", "D(C,P)=237.6278~0.003",
        "D(D,P)=233.3712~0.003", "ANGLE(A,P,B)=276.8458~0.0015", "G(P,D)=348.1272~0.003",
        "RESOUDRE", "PRECISION",
    ],
    # Two points that no observation ties: two blocks of the normal matrix.
    "deux_groupes": CONNUS + [
        "D(A,P)=212.8360~0.003", "D(B,P)=295.9804", "ANGLE(A,P,C)=166.4071",
        "D(B,Q)=207.9403~0.003", "D(C,Q)=201.9165", "G(Q,D)=321.2066~0.002", "D(D,Q)=338.8321",
        "RESOUDRE", "PRECISION",
    ],
    # As many observations as unknowns: no test, no redundancy numbers.
    "sans_surabondance": CONNUS + [
        "D(A,P)=212.8360~0.003", "D(B,P)=295.9804~0.003", "RESOUDRE", "PRECISION",
    ],
}

NOMBRE = re.compile(r"-?\d+\.\d+")


def tavelo(exe, lignes):
    return lance.tavelo(exe, lignes).splitlines()[3:]  # the banner apart


def modele(lignes):
    import contextlib
    import io
    f = io.StringIO()
    with contextlib.redirect_stdout(f):
        precision_ref.rejoue(lignes)
    return f.getvalue().splitlines()


def accord(imprime, exact):
    """The printed six decimals are those of the exact value, within rounding."""
    return abs(float(imprime) - float(exact)) <= 0.5e-6 + 1e-9 * max(1.0, abs(float(exact)))


def compare(nom, obtenu, attendu):
    fautes = []
    if len(obtenu) != len(attendu):
        fautes.append("%d lines, the model has %d" % (len(obtenu), len(attendu)))
    for o, a in zip(obtenu, attendu):
        if NOMBRE.sub("#", o) != NOMBRE.sub("#", a):
            fautes.append("line %r, the model has %r" % (o, a))
            continue
        for x, y in zip(NOMBRE.findall(o), NOMBRE.findall(a)):
            if not accord(x, y):
                fautes.append("line %r: %s, the model has %s" % (o, x, y))
    for f in fautes:
        print("%s: %s" % (nom, f))
    return not fautes


def main():
    exe = os.path.abspath(sys.argv[1])
    if len(sys.argv) > 2:
        print("\n".join(tavelo(exe, RESEAUX[sys.argv[2]])))
        return
    ok = True
    for nom, lignes in RESEAUX.items():
        obtenu, attendu = tavelo(exe, lignes), modele(lignes)
        if not any(l.startswith("# Precision:") for l in attendu):
            sys.exit("%s: the model computed nothing" % nom)
        ok = compare(nom, obtenu, attendu) and ok
    print("ok" if ok else "FAIL")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
