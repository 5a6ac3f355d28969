#!/usr/bin/env python3
"""HELMERT against numpy: the file's coordinates made from the table's by a
known similarity (shift, 12.345 grads of rotation, +150 ppm), so that the
parameters it prints are those of the design; then the same with noise and
5 cm planted in one common point, every number against numpy's least squares
of the four parameters (lstsq on the 2n equations), and the planted point
named as the likeliest outlier.

  helmert_numpy.py TAVELO
"""
import math
import os
import re
import subprocess
import sys
import tempfile

import numpy as np

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "precision"))
sys.path.insert(0, os.path.join(ICI, "..", "outils"))
from modele_numpy import accord  # noqa: E402

PI = 3.1415926  # the program's circle constant: its grads
TABLE = {"K1": (1000.0, 2000.0), "K2": (1400.0, 2050.0), "K3": (1350.0, 2400.0),
         "K4": (980.0, 2380.0), "K5": (1200.0, 2200.0)}
AUTRES = {"N1": (150.0, 220.0, 101.5), "N2": (-40.0, 310.0, None)}
TX, TY, ROT, PPM = 512.25, 1730.5, 12.345, 150.0


def direct(x, y, tx, ty, rot, ppm):
    """File -> table: a direction turned clockwise by rot grads, scaled."""
    s, r = 1 + ppm * 1e-6, rot * PI / 200
    a, b = s * math.cos(r), s * math.sin(r)
    return tx + a * x + b * y, ty - b * x + a * y


def inverse(X, Y):
    s, r = 1 + PPM * 1e-6, ROT * PI / 200
    a, b = s * math.cos(r), s * math.sin(r)
    u, v = X - TX, Y - TY
    d = a * a + b * b
    return (a * u - b * v) / d, (b * u + a * v) / d


def fichier(bruit, faute):
    rnd = np.random.default_rng(7)
    lignes, fx = ["Nom;Est;Nord;Alt"], {}
    for n, (X, Y) in TABLE.items():
        x, y = inverse(X, Y)
        if bruit:
            x, y = x + rnd.normal(0, 0.003), y + rnd.normal(0, 0.003)
        if n == faute:
            x += 0.05
        fx[n] = (x, y)
        lignes.append("%s;%.9f;%.9f;" % (n, x, y))
    for n, (x, y, z) in AUTRES.items():
        lignes.append("%s;%.6f;%.6f;%s" % (n, x, y, "" if z is None else "%.3f" % z))
    return "\n".join(lignes) + "\n"


def numpy_helmert(texte):
    pts = [l.split(";") for l in texte.splitlines()[1:]]
    com = [(p[0], float(p[1]), float(p[2])) for p in pts if p[0] in TABLE]
    A, L = [], []
    for n, x, y in com:
        A += [[1, 0, x, y], [0, 1, y, -x]]
        L += list(TABLE[n])
    A, L = np.array(A), np.array(L)
    (tx, ty, a, b), *_ = np.linalg.lstsq(A, L, rcond=None)
    v = A @ np.array([tx, ty, a, b]) - L
    r = len(L) - 4
    s0 = math.sqrt(v @ v / r)
    Q = np.linalg.inv(A.T @ A)
    red = 1 - np.einsum("ij,jk,ik->i", A, Q, A)  # per coordinate; both of a point alike
    w = [math.hypot(v[2 * k], v[2 * k + 1]) / math.sqrt(red[2 * k]) / s0 for k in range(len(com))]
    rot = math.atan2(b, a) * 200 / PI
    out = ["# Helmert: %d points communs, %d points transformes" % (len(com), len(pts) - len(com)),
           "# Translation: tx=%.6f ty=%.6f" % (tx, ty), "# Rotation: %.6f gr" % rot,
           "# Echelle: %.6f ppm" % ((math.hypot(a, b) - 1) * 1e6),
           "# Sigma0=%.6f m (surabondance %d)" % (s0, r)]
    out += ["# %s: vx=%.6f vy=%.6f" % (n, v[2 * k], v[2 * k + 1]) for k, (n, _, _) in enumerate(com)]
    k = int(np.argmax(w))
    out.append("# Point le plus douteux: %s w=%.6f" % (com[k][0], w[k]))
    for p in pts:
        if p[0] in TABLE:
            continue
        x, y = float(p[1]), float(p[2])
        out += ["X(%s)=%.6f" % (p[0], tx + a * x + b * y), "Y(%s)=%.6f" % (p[0], ty - b * x + a * y)]
        if p[3]:
            out.append("Z(%s)=%.6f" % (p[0], float(p[3])))
    return out, (tx, ty, rot, (math.hypot(a, b) - 1) * 1e6)


def tavelo(exe, texte):
    with tempfile.TemporaryDirectory(prefix="tavelo-helmert-") as d:
        open(os.path.join(d, "AUTRE.CSV"), "w").write(texte)
        lignes = ["X(%s)=%r" % (n, X) for n, (X, _) in TABLE.items()]
        lignes += ["Y(%s)=%r" % (n, Y) for n, (_, Y) in TABLE.items()]
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        r = subprocess.run([exe], input="\n".join(lignes + ["HELMERT(AUTRE.CSV)", "TERMINER"]) + "\n",
                           cwd=d, env=env, capture_output=True, text=True, timeout=60)
    return r.stdout.splitlines()[3:]


def main():
    exe = os.path.abspath(sys.argv[1])
    fautes = []
    num = re.compile(r"-?\d+\.\d+")
    for nom, bruit, faute in (("exact", False, None), ("faute", True, "K2")):
        texte = fichier(bruit, faute)
        attendu, param = numpy_helmert(texte)
        obtenu = tavelo(exe, texte)
        if not bruit:  # the design's parameters, to the printed digits
            for p, d in zip(param, (TX, TY, ROT, PPM)):
                if abs(p - d) > 2e-6:
                    fautes.append("%s: numpy finds %r for the design's %r" % (nom, p, d))
            attendu = [l for l in attendu if not l.startswith("# Point le plus")]
            obtenu = [l for l in obtenu if not l.startswith("# Point le plus")]  # w of noise
        if [num.sub("#", l) for l in obtenu] != [num.sub("#", l) for l in attendu]:
            fautes.append("%s: tavelo printed\n%s\nnumpy\n%s" % (nom, "\n".join(obtenu), "\n".join(attendu)))
            continue
        for o, a in zip(obtenu, attendu):
            for x, y in zip(num.findall(o), num.findall(a)):
                # sigma0 and residuals of the exact case are rounding noise
                if not accord(x, y) and not (not bruit and abs(float(y)) < 1e-5):
                    fautes.append("%s: %s, numpy has %s" % (nom, o, y))
        if faute and "# Point le plus douteux: %s" % faute not in " ".join(obtenu):
            fautes.append("%s: the planted outlier %s is not named" % (nom, faute))
    for f in fautes:
        print(f)
    print("FAIL" if fautes else "ok")
    sys.exit(1 if fautes else 0)


if __name__ == "__main__":
    main()
