#!/usr/bin/env python3
"""PRECISION on simulated networks, seeded: the true coordinates are known and
the observations are drawn with their stated standard deviations, so the
a priori statistics must show. Each network is solved by CALCULER started
from the true positions (the search then stops at the least-squares optimum,
not in another minimum); the adjusted point is the one the search left plus
PRECISION's step dx, dy.

Checks: the mean of sigma0^2 within 5 % of 1; the chi2 test refusing 5 % +- 2 %;
the standard ellipse holding the true point 39.3 % +- 3 % of the time and the
95 % ellipse (2.4477 times larger) 95 % +- 2 %; a blunder of 10 sigma in one
distance flagged, on that distance, in at least 95 % of the runs.

  statistiques.py TAVELO [NETWORKS [BLUNDERS]]
"""
import math
import os
import random
import re
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)
sys.path.insert(0, os.path.join(ICI, "..", "outils"))
import lance  # noqa: E402
from simult_ref import PI, angleg  # noqa: E402

SIGMA_D, SIGMA_A = 0.003, 0.0015  # the stated ones; others take the defaults
SIGMAD, SIGMAD1, SIGMAANGLE = 0.002, 0.00002, 0.003  # tavelo's defaults


def reseau(r, faute):
    """One network's command lines, the true unknown points, and the name of
    the distance that carries the blunder (None without one)."""
    connus = []
    for k in range(6):
        t = 2 * math.pi * (k + 0.4 * r.random()) / 6
        d = 300 + 100 * r.random()
        connus.append(("K%d" % k, d * math.sin(t), d * math.cos(t)))
    inconnus = []
    while len(inconnus) < 3:
        t, d = 2 * math.pi * r.random(), 200 * math.sqrt(r.random())
        p = (d * math.sin(t), d * math.cos(t))
        if all(math.hypot(p[0] - q[1], p[1] - q[2]) > 60 for q in inconnus):
            inconnus.append(("U%d" % len(inconnus), p[0], p[1]))
    pos = {n: (x, y) for n, x, y in connus + inconnus}
    l = ["NOUVEAU"]
    for n, x, y in connus + inconnus:  # the unknown ones where they really are
        l += ["X(%s)=%.6f" % (n, x), "Y(%s)=%.6f" % (n, y)]

    def distance(a, b, faute_ici=False):
        d = math.dist(pos[a], pos[b])
        s = SIGMA_D if r.random() < 0.6 else None
        se = s if s else d * SIGMAD1 + SIGMAD
        v = d + r.gauss(0, se) + (10 * se if faute_ici else 0)
        l.append("D(%s,%s)=%.7f%s" % (a, b, v, "~%g" % s if s else ""))

    def direction(v, s):
        return "%.7f%s" % (v + r.gauss(0, s if s else SIGMAANGLE), "~%g" % s if s else "")

    blunder = None
    for i, (u, _, _) in enumerate(inconnus):
        ks = r.sample([c[0] for c in connus], 5)
        for j, k in enumerate(ks[:4]):
            ici = faute and i == 0 and j == 0
            if ici:
                blunder = "D(%s,%s)" % (k, u)
            distance(k, u, ici)
        s = SIGMA_A if r.random() < 0.5 else None
        a, b = ks[0], ks[1]
        ang = (angleg(pos[u], pos[b]) - angleg(pos[u], pos[a])) % 400
        l.append("ANGLE(%s,%s,%s)=%s" % (a, u, b, direction(ang, s)))
        l.append("G(%s,%s)=%s" % (u, ks[4], direction(angleg(pos[u], pos[ks[4]]), None)))
    distance("U0", "U1")
    distance("U1", "U2")
    distance("U2", "U0")
    l += ["CALCULER(U0,U1,U2)", "PRECISION"]
    return l, {n: (x, y) for n, x, y in inconnus}, blunder


F = r"(-?\d+\.\d+)"
SIGMA0 = re.compile(r"# Sigma0=%s chi2=%s \[%s, %s\] (accepte|refuse)" % (F, F, F, F))
POINT = re.compile(r"# (\w+): sx=%s sy=%s a=%s b=%s g=%s dx=%s dy=%s" % ((F,) * 7))
XY = re.compile(r"([XY])\((\w+)\)=%s" % F)


def blocs(sortie):
    """What each network printed, from its CALCULER's first line on."""
    return re.split(r"(?m)^(?=X\(U0\)=)", sortie)[1:]


def main():
    exe = os.path.abspath(sys.argv[1])
    nres = int(sys.argv[2]) if len(sys.argv) > 2 else 1000
    nfaute = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    r = random.Random(20261222)
    lignes, vrais, fautes = ["ESTOP=0.00001", "DEPLINIT=0.02"], [], []
    for k in range(nres + nfaute):
        l, v, f = reseau(r, k >= nres)
        lignes += l
        vrais.append(v)
        fautes.append(f)
    b = blocs(lance.tavelo(exe, lignes))
    if len(b) != nres + nfaute:
        sys.exit("%d networks printed, not %d" % (len(b), nres + nfaute))
    s02, refus, dans1, dans95, npts, trouvees = 0.0, 0, 0, 0, 0, 0
    for k, texte in enumerate(b):
        m = SIGMA0.search(texte)
        if not m:
            sys.exit("network %d: no sigma0 line:\n%s" % (k, texte))
        if k >= nres:
            f = re.search(r"(?m)^# (\S+) v=.* FAUTE\?$", texte)
            trouvees += bool(f and f.group(1) == fautes[k])
            continue
        s0 = float(m.group(1))
        s02 += s0 * s0
        refus += m.group(5) == "refuse"
        xy = {}
        for c, n, v in XY.findall(texte):
            xy.setdefault(n, [0, 0])["XY".index(c)] = float(v)
        for n, sx, sy, a, b_, g, dx, dy in POINT.findall(texte):
            ex = xy[n][0] + float(dx) - vrais[k][n][0]
            ey = xy[n][1] + float(dy) - vrais[k][n][1]
            t = PI * (float(g) / 200)
            ea = ex * math.sin(t) + ey * math.cos(t)  # along the major axis
            eb = ex * math.cos(t) - ey * math.sin(t)
            q = (ea / float(a)) ** 2 + (eb / float(b_)) ** 2
            dans1 += q <= 1
            dans95 += q <= 2.4477 ** 2
            npts += 1
    moyenne = s02 / nres
    print("networks %d: mean sigma0^2 %.4f, chi2 refused %.2f %%" % (nres, moyenne, 100 * refus / nres))
    print("points %d: in the standard ellipse %.2f %%, in the 95 %% ellipse %.2f %%" %
          (npts, 100 * dans1 / npts, 100 * dans95 / npts))
    print("blunders %d: flagged on the distance %.2f %%" % (nfaute, 100 * trouvees / max(nfaute, 1)))
    ok = True
    for nom, val, lo, hi in [("mean sigma0^2", moyenne, 0.95, 1.05),
                             ("chi2 refused", refus / nres, 0.03, 0.07),
                             ("standard ellipse", dans1 / npts, 0.363, 0.423),
                             ("95 % ellipse", dans95 / npts, 0.93, 0.97),
                             ("blunders flagged", trouvees / max(nfaute, 1), 0.95, 1.0)]:
        if not lo <= val <= hi:
            print("FAIL: %s %.4f outside [%.3f, %.3f]" % (nom, val, lo, hi))
            ok = False
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
