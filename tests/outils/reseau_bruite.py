"""Seeded noisy survey networks as tavelo command lines, for the tests of
AJUSTER: known points on a ring, unknown points inside it, observations of
every kind between near neighbours with their sigmas' noise, the true
positions as comment lines "# NAME x y". Plain Python, no numpy."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from simult_ref import angleg, dist  # noqa: E402  the program's geometry


def reseau(rnd, ninc, nobs, nconnus=6, faute=False):
    """Known points on a ring, unknown points inside, observations between
    near neighbours with their sigmas' noise; the true positions as comments."""
    X0, Y0, R = 2000.0, 5000.0, 600.0
    connus, inconnus = [], []
    for i in range(nconnus):
        a = 2 * math.pi * (i + 0.4 * rnd.random()) / nconnus
        d = R * (1 + 0.15 * rnd.random())
        connus.append(("K%d" % i, round(X0 + d * math.sin(a), 3), round(Y0 + d * math.cos(a), 3)))
    for i in range(ninc):
        a, d = 2 * math.pi * rnd.random(), 0.8 * R * math.sqrt(rnd.random())
        inconnus.append(("P%d" % i, X0 + d * math.sin(a), Y0 + d * math.cos(a)))
    tous = connus + inconnus
    lignes = []
    for n, x, y in connus:
        lignes += ["X(%s)=%.3f" % (n, x), "Y(%s)=%.3f" % (n, y)]
    fautive = rnd.randrange(nobs) if faute else -1
    for k in range(nobs):
        p = inconnus[k % ninc] if k < 3 * ninc else rnd.choice(inconnus)
        voisins = sorted((q for q in tous if q is not p),
                         key=lambda q: (q[1] - p[1]) ** 2 + (q[2] - p[2]) ** 2)[:5]
        a, b = rnd.sample(voisins, 2)
        genre = rnd.randrange(3)
        propre = rnd.random() < 0.5  # else the default of the settings
        P, A, B = (p[1], p[2]), (a[1], a[2]), (b[1], b[2])
        if genre == 0:
            s = 0.003 if propre else dist(P, A) * 0.00002 + 0.002
            v = dist(P, A) + s * rnd.gauss(0, 1) + (25 * s if k == fautive else 0)
            lignes.append("D(%s,%s)=%.5f%s" % (p[0], a[0], v, "~0.003" if propre else ""))
        elif genre == 1:
            s = 0.0015 if propre else 0.003
            v = angleg(P, B) - angleg(P, A) + s * rnd.gauss(0, 1)
            lignes.append("ANGLE(%s,%s,%s)=%.5f%s" % (a[0], p[0], b[0], v % 400,
                                                       "~0.0015" if propre else ""))
        else:
            s = 0.002 if propre else 0.003
            v = angleg(P, A) + s * rnd.gauss(0, 1)
            lignes.append("G(%s,%s)=%.5f%s" % (p[0], a[0], v, "~0.002" if propre else ""))
    for n, x, y in inconnus:
        lignes.append("# %s %.6f %.6f" % (n, x, y))
    return lignes
