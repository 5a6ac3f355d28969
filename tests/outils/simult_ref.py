#!/usr/bin/env python3
"""Reference calculation of RESOUDRE with SIMULT, written from the rules of the
misfit, the driver and the search (same order of operations, IEEE doubles), to
obtain expected coordinates for the transcript cases independently of the C++.

Usage: simult_ref.py [--ancien] [--varsim] < commands
Understands X/Y/D/ANGLE/G assignments, DEPLINIT=, ESTOP=, VARSIM=, NOUVEAU,
RESOUDRE;
prints the lines RESOUDRE prints.
"""
import math
import re
import sys

PI = 3.1415926
INC = -1e9


def pm200(a):
    t = (a + 200) / 400
    return 400 * (t - math.floor(t)) - 200


def angle0_400(a):
    t = a / 400
    return 400 * (t - math.floor(t))


def angle(p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    if dy > 0:
        return math.atan(dx / dy)
    if dy < 0:
        return math.atan(dx / dy) + PI
    if dx > 0:
        return 1.5707963
    if dx < 0:
        return -1.5707963
    return 0.0


def angleg(p, q):
    return 200 * (angle(p, q) / PI)


def dist(p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    return math.sqrt(dx * dx + dy * dy)


class Etat:
    def __init__(self, ancien):
        self.ancien = ancien
        self.pts = []  # [nom, x, y, z, ninc]
        self.obs = []  # (type, p1, p2, p3, valeur, facteur, sigma)
        self.deplinit = 0.0
        self.estop = 0.0001
        self.varsim = 0
        self.sigmad, self.sigmad1, self.sigmaangle = 0.002, 0.00002, 0.003
        self.dmoy = 0.0
        self.C = (0.0, 0.0, 0.0)
        self.trialz = {}

    def num(self, nom):
        for i, p in enumerate(self.pts):
            if p[0] == nom:
                return i
        self.pts.append([nom, INC, INC, INC, -1])
        return len(self.pts) - 1

    def pos(self, i, t):
        p = self.pts[i]
        return (p[1], p[2], p[3]) if p[4] < 0 else t[p[4]]

    def ecart(self, t):
        s = 0.0
        for ty, p1, p2, p3, v, f, sg in self.obs:
            if ty == 'D':
                P = self.pos(p1, t)
                if P[0] == INC or P[1] == INC:
                    continue
                Q = self.pos(p2, t)
                if Q[0] == INC or Q[1] == INC:
                    continue
                if self.ancien:
                    sig = self.dmoy if self.dmoy != 0 else 1.0
                else:
                    sig = sg if sg != 0 else v * self.sigmad1 + self.sigmad
                term = ((dist(Q, P) - v) / sig) ** 2
            elif ty == 'A':
                S = self.pos(p1, t)
                P = self.pos(p2, t)
                Q = self.pos(p3, t)
                if INC in (S[0], S[1], P[0], P[1], Q[0], Q[1]):
                    continue
                sig = 100.0 if self.ancien else (sg if sg != 0 else self.sigmaangle)
                if (S[0] == P[0] and S[1] == P[1]) or (S[0] == Q[0] and S[1] == Q[1]):
                    term = 10000 / (sig * sig)
                else:
                    term = (pm200(angleg(S, Q) - angleg(S, P) - v) / sig) ** 2
            elif ty == 'G':
                P = self.pos(p1, t)
                Q = self.pos(p2, t)
                sig = 100.0 if self.ancien else (sg if sg != 0 else self.sigmaangle)
                if P[0] == Q[0] and P[1] == Q[1]:
                    term = 1.0
                else:
                    term = (pm200(angleg(P, Q) - v) / sig) ** 2
            else:
                continue
            s += f * term
        return s

    def resoudre(self):
        conn = [p for p in self.pts if p[1] != INC and p[2] != INC]
        n = len(conn)
        sx = sum_seq([p[1] for p in conn])
        sy = sum_seq([p[2] for p in conn])
        self.C = (sx / n, sy / n, 0.0)
        d = 0.0
        for p in conn:
            d += dist((p[1], p[2]), self.C)
        d = d / n
        self.dmoy = d if d != 0 else 1.0
        npt = len(self.pts) - n
        print("# %d points inconnus" % npt)
        k = 0
        for p in self.pts:
            if p[1] != INC and p[2] != INC:
                p[4] = -1
            else:
                p[4] = k
                k += 1
        est = [(INC, INC, INC)] * npt
        est = self.resol1(est, npt)
        for p in self.pts:
            if p[4] >= 0:
                p[1], p[2], p[3] = est[p[4]]
        for p in self.pts:
            if p[4] >= 0:
                print("X(%s)=%.6f\nY(%s)=%.6f" % (p[0], p[1], p[0], p[2]))

    def resol1(self, est, npt):
        Hg = 0.5
        step = self.deplinit if self.deplinit > 0 else self.dmoy / Hg
        est = [self.C if (e[0] == INC or e[1] == INC) else e for e in est]
        trial = [(0.0, 0.0, self.trialz.get(p, 0.0)) for p in range(npt)]
        it = 1
        while it < 20000:
            best = list(est)
            if self.varsim:
                combos = odometer(npt)
            else:
                combos = successive(npt)
            e0 = self.ecart(est)
            for dg in combos:
                trial = [((dg[p][0] - Hg) * step + est[p][0],
                          (dg[p][1] - Hg) * step + est[p][1], trial[p][2]) for p in range(npt)]
                e1 = self.ecart(trial)
                if e0 > e1:
                    e0 = e1
                    best = list(trial)
            changed = any(best[p][0] != est[p][0] or best[p][1] != est[p][1]
                          for p in range(npt))
            if not changed:
                step = step * 0.5
                if self.estop > step:
                    return est
            est = list(best)
            it += 1
        return est


def sum_seq(v):
    s = 0.0
    for a in v:
        s += a
    return s


def odometer(npt):
    d = [[0, 0] for _ in range(npt)]
    while True:
        yield [tuple(x) for x in d]
        for i in range(npt):
            if d[i][0] < 1:
                d[i][0] += 1
                break
            d[i][0] = 0
            if d[i][1] < 1:
                d[i][1] += 1
                break
            d[i][1] = 0
        else:
            return


def successive(npt):
    if npt == 0:
        for c in ((0, 0), (1, 0), (0, 1), (1, 1)):
            yield []
        return
    for b in range(npt):
        for c in ((0, 0), (1, 0), (0, 1), (1, 1)):
            d = [(0.5, 0.5)] * npt
            d[b] = c
            yield d


def main():
    e = Etat("--ancien" in sys.argv)
    e.varsim = 1 if "--varsim" in sys.argv else 0
    for ligne in sys.stdin:
        l = ligne.strip().upper()
        m = re.match(r"^(\w+)(?:\(([^)]*)\))?=([^~]*)(?:~(.*))?$", l)
        if l == "RESOUDRE":
            e.resoudre()
            continue
        if l == "NOUVEAU":
            e.obs = []
            continue
        if not m:
            continue
        nom, args, v, s = m.group(1), (m.group(2) or "").split(","), float(m.group(3)), float(m.group(4) or 0)
        if nom in ("X", "Y"):
            e.pts[e.num(args[0])][1 if nom == "X" else 2] = v
        elif nom in ("D", "G"):
            a, b = e.num(args[0]), e.num(args[1])
            e.obs.append((nom, a, b, 0, v, 1.0, s))
        elif nom == "ANGLE":
            b = e.num(args[1]); a = e.num(args[0]); c = e.num(args[2])
            e.obs.append(("A", b, a, c, v, 1.0, s))
        elif nom == "DEPLINIT":
            e.deplinit = v
        elif nom == "ESTOP":
            e.estop = v
        elif nom == "VARSIM":
            e.varsim = int(v)


if __name__ == "__main__":
    main()
