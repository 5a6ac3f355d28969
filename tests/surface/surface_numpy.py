#!/usr/bin/env python3
"""SURFACE on the worked example of PRECISION (examples/PRECISION.TXT: P and
Q computed from four known points): its area and perimeter against numpy's
from the reference resolution's coordinates, and its standard deviation
against first-order propagation through the reference model's joint
covariance of P and Q (tests/outils/precision_ref.py) and against a Monte
Carlo of that covariance; without the cross terms the sigma would differ.
Before PRECISION, and once a computed point has moved, no sigma is given.

  surface_numpy.py TAVELO
"""
import contextlib
import io
import math
import os
import re
import sys

import numpy as np

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "precision"))
sys.path.insert(0, os.path.join(ICI, "..", "outils"))
import precision_ref  # noqa: E402
from modele_numpy import EXEMPLE, accord, tavelo  # noqa: E402

POLYGONE = ["A", "B", "Q", "C", "D", "P"]  # concave at P, turning anticlockwise


def aire(xy):
    x, y = xy[:, 0], xy[:, 1]
    return abs(np.dot(x, np.roll(y, -1)) - np.dot(np.roll(x, -1), y)) / 2


def main():
    exe = os.path.abspath(sys.argv[1])
    surface = "SURFACE(%s)" % ",".join(POLYGONE)
    with contextlib.redirect_stdout(io.StringIO()):
        s = precision_ref.rejoue(EXEMPLE)
    noms = [p[0] for p in s.pts]
    xy = np.array([s.pts[noms.index(n)][1:3] for n in POLYGONE])
    inconnus, Q = s.covariance
    col = {s.pts[i][0]: 2 * k for k, i in enumerate(inconnus)}
    # the area's gradient by each vertex's x and y, for the computed ones
    g = np.zeros(len(Q))
    for k, n in enumerate(POLYGONE):
        if n in col:
            suiv, prec = xy[(k + 1) % len(xy)], xy[k - 1]
            g[col[n]] = (suiv[1] - prec[1]) / 2
            g[col[n] + 1] = (prec[0] - suiv[0]) / 2
    sigma = math.sqrt(g @ Q @ g)
    sans_croises = math.sqrt(sum(g[i] ** 2 * Q[i, i] for i in range(len(g))))
    # Monte Carlo: the computed points drawn from their joint law
    rnd = np.random.default_rng(25)
    tirages = rnd.multivariate_normal(np.zeros(len(Q)), Q, size=200000)
    v = np.repeat(xy[None, :, :], len(tirages), axis=0)
    for k, n in enumerate(POLYGONE):
        if n in col:
            v[:, k, :] += tirages[:, col[n]:col[n] + 2]
    x, y = v[:, :, 0], v[:, :, 1]
    aires = np.abs(np.sum(x * np.roll(y, -1, axis=1) - np.roll(x, -1, axis=1) * y, axis=1)) / 2
    mc = float(np.std(aires))
    per = sum(math.dist(xy[k], xy[(k + 1) % len(xy)]) for k in range(len(xy)))
    A = aire(xy)

    lignes = tavelo(exe, EXEMPLE + [surface])
    obtenu = lignes[lignes.index(surface) + 1:] if surface in lignes else lignes[-3:]
    attendu = ["# Surface: %.6f m2 = %.6f ha" % (A, A / 10000), "# Perimetre: %.6f m" % per,
               "# Ecart-type de la surface: %.6f m2" % sigma]
    fautes = []
    num = re.compile(r"-?\d+\.\d+")
    if [num.sub("#", l) for l in obtenu] != [num.sub("#", l) for l in attendu]:
        fautes.append("tavelo printed %r, numpy %r" % (obtenu, attendu))
    else:
        for o, a in zip(obtenu, attendu):
            for x, y in zip(num.findall(o), num.findall(a)):
                if not accord(x, y):
                    fautes.append("%s: numpy has %s" % (o, y))
    # Before PRECISION no sigma; once a computed point has moved, none either.
    avant = tavelo(exe, [l for l in EXEMPLE if l != "PRECISION"] + [surface])
    if avant[-2:] != attendu[:2] or avant[-3].startswith("# Surface"):
        fautes.append("before PRECISION: %r" % avant[-3:])
    bouge = tavelo(exe, EXEMPLE + ["X(P)=1150.2", surface])
    if bouge[-1] != "# Ecart-type de la surface inconnu: des points ont bouge depuis PRECISION":
        fautes.append("after P moved: %r" % bouge[-1])
    if abs(mc - sigma) > 0.01 * sigma:
        fautes.append("Monte Carlo %.6f against the propagated %.6f" % (mc, sigma))
    if abs(sans_croises - sigma) < 1e-4:
        fautes.append("the cross terms change nothing here: the example proves nothing")
    for f in fautes:
        print(f)
    print("area %.6f m2, sigma %.6f m2 (Monte Carlo %.6f, without cross terms %.6f): %s"
          % (A, sigma, mc, sans_croises, "FAIL" if fautes else "ok"))
    sys.exit(1 if fautes else 0)


if __name__ == "__main__":
    main()
