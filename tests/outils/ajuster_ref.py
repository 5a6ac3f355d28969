#!/usr/bin/env python3
"""Reference least-squares optimum for AJUSTER, written from the rules of the
objective (weights facteur / sigma^2, the program's geometry with its circle
constant 3.1415926, angle and bearing misclosures reduced to [-200, 200)) and
iterated with plain Gauss-Newton in numpy from given positions (the true ones),
independently of the C++.

Usage: ajuster_ref.py < commands
Understands X/Y assignments, D/ANGLE/G observations with ~sigma, COEF=,
SIGMAD=, SIGMAD1=, SIGMAANGLE=; the starting position of an unknown point is
read from a comment line "# NAME x y". Prints the objective line and the X/Y
lines of the points computed, as AJUSTER prints them (the number of
iterations, which only the program knows, as "N").
"""
import math
import os
import re
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from simult_ref import INC, PI, angleg, dist, pm200  # noqa: E402  the program's geometry

GRADS = 200 / PI


def d_gis(p, q):
    """Derivatives of the bearing p -> q (grads) by q's x and y."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    d2 = dx * dx + dy * dy
    return GRADS * dy / d2, -GRADS * dx / d2


class Reseau:
    def __init__(self):
        self.noms, self.xy, self.depart = [], [], {}
        self.obs = []  # (kind, p1, p2, p3, value, factor, sigma)
        self.coef, self.sigmad, self.sigmad1, self.sigmaangle = 1.0, 0.002, 0.00002, 0.003

    def num(self, nom):
        if nom not in self.noms:
            self.noms.append(nom)
            self.xy.append([INC, INC])
        return self.noms.index(nom)

    def lit(self, lignes):
        for ligne in lignes:
            l = ligne.strip().upper()
            m = re.match(r"^# (\S+) (\S+) (\S+)$", l)
            if m:
                try:
                    self.depart[m.group(1)] = (float(m.group(2)), float(m.group(3)))
                except ValueError:
                    pass
                continue
            m = re.match(r"^(\w+)(?:\(([^)]*)\))?=([^~]*)(?:~(.*))?$", l)
            if not m:
                continue
            nom, args = m.group(1), (m.group(2) or "").split(",")
            v, s = float(m.group(3)), float(m.group(4) or 0)
            if nom in ("X", "Y"):
                self.xy[self.num(args[0])][0 if nom == "X" else 1] = v
            elif nom in ("D", "G"):
                a, b = self.num(args[0]), self.num(args[1])
                self.obs.append((nom, a, b, 0, v, self.coef, s))
            elif nom == "ANGLE":
                b = self.num(args[1])  # the vertex is named first
                a, c = self.num(args[0]), self.num(args[2])
                self.obs.append(("A", b, a, c, v, self.coef, s))
            elif nom in ("COEF", "SIGMAD", "SIGMAD1", "SIGMAANGLE"):
                setattr(self, nom.lower(), v)

    def inconnus(self):
        return [i for i, (x, y) in enumerate(self.xy) if x == INC or y == INC]

    def sigma(self, o):
        if o[6] != 0:
            return o[6]
        return o[4] * self.sigmad1 + self.sigmad if o[0] == "D" else self.sigmaangle

    def lignes(self, pos, col):
        """Rows (p, l, {column: derivative}) of the observations in the model."""
        for o in self.obs:
            kind, p1, p2, p3, v, f, _ = o
            a, b = pos[p1], pos[p2]
            c = pos[p3] if kind == "A" else a
            if kind == "A":
                if tuple(a) == tuple(b) or tuple(a) == tuple(c):
                    continue
            elif tuple(a) == tuple(b):
                continue
            if not f > 0:
                continue
            s = self.sigma(o)
            der = {}

            def ajoute(i, dx, dy):
                if i in col:
                    der[2 * col[i]] = der.get(2 * col[i], 0) + dx
                    der[2 * col[i] + 1] = der.get(2 * col[i] + 1, 0) + dy

            if kind == "D":
                d = dist(a, b)
                l = v - d
                ajoute(p1, -(b[0] - a[0]) / d, -(b[1] - a[1]) / d)
                ajoute(p2, (b[0] - a[0]) / d, (b[1] - a[1]) / d)
            elif kind == "G":
                l = pm200(v - angleg(a, b))
                gx, gy = d_gis(a, b)
                ajoute(p1, -gx, -gy)
                ajoute(p2, gx, gy)
            else:
                l = pm200(v - (angleg(a, c) - angleg(a, b)))
                bx, by = d_gis(a, b)
                cx, cy = d_gis(a, c)
                ajoute(p1, bx - cx, by - cy)
                ajoute(p2, -bx, -by)
                ajoute(p3, cx, cy)
            yield f / (s * s), l, der

    def optimum(self, iterations=60):
        """Gauss-Newton from the starting positions; returns the positions and
        the objective at the end."""
        inc = self.inconnus()
        col = {i: k for k, i in enumerate(inc)}
        pos = [list(p) for p in self.xy]
        for i in inc:
            pos[i] = list(self.depart[self.noms[i]])
        u = 2 * len(inc)
        for _ in range(iterations):
            rows = list(self.lignes(pos, col))
            A = np.zeros((len(rows), u))
            P = np.array([r[0] for r in rows])
            l = np.array([r[1] for r in rows])
            for k, (_, _, der) in enumerate(rows):
                for c, a in der.items():
                    A[k, c] = a
            N = A.T @ (P[:, None] * A)
            dx = np.linalg.solve(N, A.T @ (P * l))
            for i, k in col.items():
                pos[i][0] += dx[2 * k]
                pos[i][1] += dx[2 * k + 1]
            if np.max(np.abs(dx)) < 1e-10:
                break
        obj = sum(p * l * l for p, l, _ in self.lignes(pos, col))
        return pos, obj

    def surabondance(self, pos):
        """Observations in the model at pos, less the unknown coordinates."""
        col = {i: k for k, i in enumerate(self.inconnus())}
        return len(list(self.lignes(pos, col))) - 2 * len(col)

    def determine(self):
        """Whether the normal equations at the starting positions are regular."""
        inc = self.inconnus()
        col = {i: k for k, i in enumerate(inc)}
        pos = [list(p) for p in self.xy]
        for i in inc:
            pos[i] = list(self.depart[self.noms[i]])
        rows = list(self.lignes(pos, col))
        A = np.zeros((len(rows), 2 * len(inc)))
        for k, (p, _, der) in enumerate(rows):
            for c, a in der.items():
                A[k, c] = a * math.sqrt(p)
        if not len(inc):
            return True
        s = np.linalg.svd(A / np.maximum(np.linalg.norm(A, axis=0), 1e-300), compute_uv=False)
        return s[-1] > 1e-6 * s[0]

    def sortie(self):
        pos, obj = self.optimum()
        out = ["# Ajustement: N iterations, objectif %f" % obj]
        for i in self.inconnus():
            out.append("X(%s)=%f" % (self.noms[i], pos[i][0]))
            out.append("Y(%s)=%f" % (self.noms[i], pos[i][1]))
        return out


if __name__ == "__main__":
    r = Reseau()
    r.lit(sys.stdin)
    print("\n".join(r.sortie()))
