"""Seeded survey networks of the kinds that field work gives and that a
placement from two known points does not reach, as tavelo command lines with
the true positions of the unknown points as comment lines "# NAME x y":

  gisements   one known point; the orientation from bearings only; a
              traverse that leaves the known point and comes back to it,
              braced by distances and angles across, and points around it
  gisement_fin  one known point and one bearing of a tiny standard deviation
              (3e-7 grads), the shape from distances and angles
  longs_cotes a triangulation with sides of about 27 km, angles of 10
              seconds of arc, two known points and a measured base

Plain Python, no numpy; the observations are computed with the program's
geometry (its circle constant) and noised with their own sigmas."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from simult_ref import angleg, dist  # noqa: E402  the program's geometry

SECONDE = 400 / 1296000  # one second of arc, in grads


class Session:
    def __init__(self, rnd):
        self.rnd, self.connus, self.inconnus, self.lignes = rnd, {}, {}, []

    def pos(self, n):
        return self.connus.get(n) or self.inconnus[n]

    def connu(self, n, x, y):
        self.connus[n] = (round(x, 4), round(y, 4))
        self.lignes += ["X(%s)=%.4f" % (n, self.connus[n][0]), "Y(%s)=%.4f" % (n, self.connus[n][1])]

    def d(self, a, b, s):
        v = dist(self.pos(a), self.pos(b)) + s * self.rnd.gauss(0, 1)
        self.lignes.append("D(%s,%s)=%.6f~%g" % (a, b, v, s))

    def angle(self, a, sommet, b, s):
        p = self.pos(sommet)
        v = angleg(p, self.pos(b)) - angleg(p, self.pos(a)) + s * self.rnd.gauss(0, 1)
        self.lignes.append("ANGLE(%s,%s,%s)=%.9f~%.9g" % (a, sommet, b, v % 400, s))

    def g(self, a, b, s):
        v = angleg(self.pos(a), self.pos(b)) + s * self.rnd.gauss(0, 1)
        self.lignes.append("G(%s,%s)=%.9f~%.9g" % (a, b, v % 400, s))

    def fin(self):
        return self.lignes + ["# %s %.6f %.6f" % (n, x, y) for n, (x, y) in self.inconnus.items()]


def proches(s, n, combien):
    p = s.pos(n)
    autres = [q for q in list(s.connus) + list(s.inconnus) if q != n]
    return sorted(autres, key=lambda q: dist(p, s.pos(q)))[:combien]


def gisements(rnd, ninc, sd=0.003, sa=0.001, sg=0.001):
    """One known point K; a closed traverse T1 .. Tm from K back to K, with
    distances, angles at every station and a bearing on two of its legs;
    the other unknown points around, each tied by a distance and an angle
    to two traverse points; distances across the loop brace it."""
    s = Session(rnd)
    X0, Y0 = 5000 + 1000 * rnd.random(), 2000 + 1000 * rnd.random()
    s.connu("K", X0, Y0)
    m = max(3, min(ninc, (ninc + 1) // 2))
    R = 60 + 15 * m
    trav = []
    for i in range(m):
        a = 2 * math.pi * (i + 1) / (m + 1) + 0.15 * rnd.random()
        r = R * (0.85 + 0.3 * rnd.random())
        n = "T%d" % (i + 1)
        s.inconnus[n] = (X0 + r * math.sin(a), Y0 - R + r * math.cos(a))  # K is at a = 0
        trav.append(n)
    boucle = ["K"] + trav + ["K"]
    for a, b in zip(boucle, boucle[1:]):
        s.d(a, b, sd)
    for i in range(1, len(boucle) - 1):
        s.angle(boucle[i - 1], boucle[i], boucle[i + 1], sa)
    s.angle(boucle[-2], "K", boucle[1], sa)
    s.g("K", boucle[1], sg)
    s.g(boucle[len(boucle) // 2], boucle[len(boucle) // 2 + 1], sg)
    for i in range(0, m - 2, 2):  # bracing across the loop
        s.d(trav[i], trav[(i + m // 2) % m], sd)
    for k in range(ninc - m):
        n = "P%d" % (k + 1)
        t = rnd.randrange(m)
        c = s.pos(trav[t])
        a, r = 2 * math.pi * rnd.random(), R * (0.3 + 0.4 * rnd.random())
        s.inconnus[n] = (c[0] + r * math.sin(a), c[1] + r * math.cos(a))
        v = proches(s, n, 3)
        s.d(v[0], n, sd)
        s.d(v[1], n, sd)
        s.angle(v[1], v[0], n, sa)
    return s.fin()


def gisement_fin(rnd, ninc, sd=0.002, sa=0.0005, sg=3e-7):
    """One known point K and one bearing of sigma sg from it; the unknown
    points on a rough grid, each with distances to its three nearest
    neighbours and two angles between its four nearest, or fewer where the
    table would overflow."""
    s = Session(rnd)
    X0, Y0 = 1000 * rnd.random(), 1000 * rnd.random()
    s.connu("K", X0, Y0)
    c = max(2, int(math.ceil(math.sqrt(ninc + 1))))
    pas = 150
    k = 0
    for i in range(c):
        for j in range(c):
            if (i, j) == (0, 0) or k >= ninc:
                continue
            k += 1
            s.inconnus["Q%d" % k] = (X0 + pas * (i + 0.3 * rnd.random()),
                                     Y0 + pas * (j + 0.3 * rnd.random()))
    noms = list(s.inconnus)
    s.g("K", noms[0], sg)
    par_point = min(5, 299 // len(noms))  # 300 observations at most
    for n in noms:
        v = proches(s, n, 4)
        for q in v[:min(3, par_point - 1)]:
            s.d(n, q, sd)
        s.angle(v[0], n, v[2], sa)
        if par_point > 4:
            s.angle(v[1], n, v[-1] if len(v) > 3 else v[0], sa)
    return s.fin()


def longs_cotes(rnd, ninc, cote=27000.0, sa=10 * SECONDE, sd=0.02):
    """Two known points A, B one side apart; a chain of triangles of sides
    near cote, every angle of every triangle observed but one of the first;
    one measured side at the end of the chain."""
    s = Session(rnd)
    X0, Y0 = 500000 + 1000 * rnd.random(), 200000 + 1000 * rnd.random()
    s.connu("A", X0, Y0)
    s.connu("B", X0 + cote, Y0 + 0.1 * cote * (rnd.random() - 0.5))
    h = cote * math.sqrt(3) / 2
    chaine = ["A", "B"]
    for k in range(ninc):
        a, b = s.pos(chaine[-2]), s.pos(chaine[-1])
        # the next vertex on the far side of the last side, alternating
        cote_gauche = k % 2 == 0
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        dx, dy = b[0] - a[0], b[1] - a[1]
        l = math.hypot(dx, dy)
        sgn = 1 if cote_gauche else -1
        f = (h / l) * (0.9 + 0.2 * rnd.random())
        n = "S%d" % (k + 1)
        s.inconnus[n] = (mx - sgn * dy * f + 0.1 * cote * (rnd.random() - 0.5),
                         my + sgn * dx * f)
        chaine.append(n)
    s.d(chaine[-2], chaine[-1], sd)
    for i in range(len(chaine) - 2):
        t = chaine[i:i + 3]
        for j in range(3 if i > 0 else 2):  # 300 observations at most
            s.angle(t[(j + 1) % 3], t[j], t[(j + 2) % 3], sa)
    return s.fin()


GENRES = {"gisements": gisements, "gisement_fin": gisement_fin, "longs_cotes": longs_cotes}
