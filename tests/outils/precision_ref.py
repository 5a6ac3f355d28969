#!/usr/bin/env python3
"""Reference calculation of PRECISION with numpy, written from the definitions
(least squares linearised at the coordinates of the table, a priori sigma0 = 1),
to check what tavelo prints independently of its C++.

The resolutions that come before are reproduced with the reference search of
simult_ref.py (SIMULT, as tavelo runs it), so that the model is linearised at
the same coordinates.

Usage: precision_ref.py < commands
Understands X/Y/D/ANGLE/G assignments, SIGMAD=, SIGMAD1=, SIGMAANGLE=, COEF=,
ESTOP=, DEPLINIT=, VARSIM=, NOUVEAU, RESOUDRE, CALCULER(...), PRECISION; prints
the lines that RESOUDRE, CALCULER and PRECISION print.
"""
import contextlib
import io
import math
import os
import re
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import simult_ref  # noqa: E402
from simult_ref import INC, PI, angleg, dist, pm200  # noqa: E402

GRADS = 200 / PI  # grads per radian with the program's circle constant
LARGEUR, HAUTEUR, DEMI_AXE = 544, 375, 20


# --- chi-square quantiles, from the regularised incomplete gamma function ---

def gamma_p(a, x):
    """P(a, x) by its series below a + 1, by Lentz's continued fraction above."""
    if x <= 0:
        return 0.0
    lg = a * math.log(x) - x - math.lgamma(a)
    if x < a + 1:
        terme = somme = 1.0 / a
        k = a
        while abs(terme) > 1e-17 * abs(somme):
            k += 1
            terme *= x / k
            somme += terme
        return somme * math.exp(lg)
    tiny = 1e-300
    b = x + 1 - a
    c, d = 1 / tiny, 1 / b
    h = d
    i = 1
    while True:
        an = -i * (i - a)
        b += 2
        d = an * d + b
        d = tiny if abs(d) < tiny else d
        c = b + an / c
        c = tiny if abs(c) < tiny else c
        d = 1 / d
        delta = d * c
        h *= delta
        i += 1
        if abs(delta - 1) < 1e-16:
            break
    return 1.0 - math.exp(lg) * h


def quantile_chi2(p, r):
    """x with P(r/2, x/2) = p, by bisection to the last bit."""
    lo, hi = 0.0, max(10.0, 10.0 * r)
    while gamma_p(r / 2, hi / 2) < p:
        hi *= 2
    for _ in range(200):
        mid = (lo + hi) / 2
        if mid in (lo, hi):
            break
        if gamma_p(r / 2, mid / 2) < p:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


# --- the model ---

class Session(simult_ref.Etat):
    def __init__(self):
        super().__init__(False)
        self.coef = 1.0
        self.scale = 0.0

    def connus(self):
        return [p for p in self.pts if p[1] != INC and p[2] != INC]

    def mesure(self):
        """Centre, mean distance and plot scale of the known points."""
        conn = self.connus()
        n = len(conn)
        self.C = (simult_ref.sum_seq([p[1] for p in conn]) / n,
                  simult_ref.sum_seq([p[2] for p in conn]) / n, 0.0)
        d = simult_ref.sum_seq([dist((p[1], p[2]), self.C) for p in conn]) / n
        self.dmoy = d if d != 0 else 1.0
        xs, ys = [p[1] for p in conn], [p[2] for p in conn]
        xspan, yspan = max(xs) - min(xs), max(ys) - min(ys)
        xs_ = LARGEUR / xspan if xspan else math.inf
        ys_ = HAUTEUR / yspan if yspan else math.inf
        self.scale = 0.3 * (ys_ if ys_ < xs_ else xs_)

    def resoudre(self):
        self.mesure()
        with contextlib.redirect_stdout(io.StringIO()):
            super().resoudre()
        print("# %d points inconnus" % sum(1 for p in self.pts if p[4] >= 0))
        self.listing()

    def calculer(self, noms):
        self.mesure()
        for p in self.pts:
            p[4] = -1
        for i, nom in enumerate(noms):
            self.pts[self.num(nom)][4] = i
        est = [None] * len(noms)
        for p in self.pts:
            if p[4] >= 0:
                est[p[4]] = (p[1], p[2], p[3])
        est = self.resol1(est, len(noms))
        for p in self.pts:
            if p[4] >= 0:
                p[1], p[2], p[3] = est[p[4]]
        self.listing()

    def listing(self):
        for p in self.pts:
            if p[4] >= 0:
                print("X(%s)=%.6f\nY(%s)=%.6f" % (p[0], p[1], p[0], p[2]))

    def nom_obs(self, o):
        ty, p1, p2, p3 = o[:4]
        n = lambda i: self.pts[i][0]
        if ty == "A":
            return "ANGLE(%s,%s,%s)" % (n(p2), n(p1), n(p3))
        return "%s(%s,%s)" % (ty, n(p1), n(p2))

    def sigma(self, o):
        ty, v, sg = o[0], o[4], o[6]
        if sg != 0:
            return sg
        return v * self.sigmad1 + self.sigmad if ty == "D" else self.sigmaangle

    def precision(self):
        inconnus = [i for i, p in enumerate(self.pts) if p[4] >= 0]
        if not inconnus:
            print("# PRECISION: aucun point calcule, lancez d'abord RESOUDRE ou CALCULER")
            return
        if not self.obs:
            print("# PRECISION: aucune observation")
            return
        col = {i: 2 * k for k, i in enumerate(inconnus)}
        u = 2 * len(inconnus)
        xy = lambda i: np.array(self.pts[i][1:3])
        lignes, rows, ls, ps, noms = [], [], [], [], []
        for o in self.obs:
            ty, p1, p2, p3, v, f, _ = o
            ends = [p1, p2] + ([p3] if ty == "A" else [])
            pourquoi = None
            if any(INC in self.pts[i][1:3] for i in ends):
                pourquoi = "un point sans position"
            elif ty == "A" and (all(xy(p1) == xy(p2)) or all(xy(p1) == xy(p3))):
                pourquoi = "sommet confondu avec un point vise"
            elif ty != "A" and all(xy(p1) == xy(p2)):
                pourquoi = "points confondus"
            elif not f > 0:
                pourquoi = "facteur de poids nul ou negatif"
            if pourquoi:
                lignes.append("# %s ecartee: %s" % (self.nom_obs(o), pourquoi))
                continue
            a = np.zeros(u)

            def ajoute(i, g):
                if i in col:
                    a[col[i]:col[i] + 2] += g

            def az(i, j):
                """Bearing i -> j in radians (atan2), its gradient by j in grads per metre."""
                d = xy(j) - xy(i)
                t = math.atan2(d[0], d[1])
                return np.array([math.cos(t), -math.sin(t)]) * GRADS / np.hypot(*d)

            P1, P2 = self.pts[p1][1:3], self.pts[p2][1:3]
            if ty == "D":
                e = (xy(p2) - xy(p1)) / np.linalg.norm(xy(p2) - xy(p1))
                ajoute(p1, -e)
                ajoute(p2, e)
                l = v - dist(P1, P2)
            elif ty == "G":
                g = az(p1, p2)
                ajoute(p1, -g)
                ajoute(p2, g)
                l = pm200(v - angleg(P1, P2))
            else:
                P3 = self.pts[p3][1:3]
                g2, g3 = az(p1, p2), az(p1, p3)
                ajoute(p1, g2 - g3)
                ajoute(p2, -g2)
                ajoute(p3, g3)
                l = pm200(v - (angleg(P1, P3) - angleg(P1, P2)))
            rows.append(a)
            ls.append(l)
            ps.append(f / self.sigma(o) ** 2)
            noms.append(self.nom_obs(o))
        A, l, p = np.array(rows).reshape(len(rows), u), np.array(ls), np.array(ps)
        N = A.T @ (p[:, None] * A)
        if np.linalg.matrix_rank(N) < u:
            print("# PRECISION refusee: points non determines par les observations")
            return
        Q = np.linalg.inv(N)
        self.covariance = (inconnus, Q)  # x, y of each computed point, in this order
        dx = Q @ (A.T @ (p * l))
        vres = A @ dx - l
        chi2 = float(np.sum(p * vres ** 2))
        n, r = len(rows), len(rows) - u
        lignes.append("# Precision: %d observations, %d inconnues, surabondance %d" % (n, u, r))
        if r > 0:
            bas, haut = quantile_chi2(0.025, r), quantile_chi2(0.975, r)
            lignes.append("# Sigma0=%f chi2=%f [%f, %f] %s" % (
                math.sqrt(chi2 / r), chi2, bas, haut,
                "accepte" if bas <= chi2 <= haut else "refuse"))
        else:
            lignes.append("# Sigma0 indetermine: aucune surabondance, pas de test")
        amax = 0
        for k, i in enumerate(inconnus):
            B = Q[2 * k:2 * k + 2, 2 * k:2 * k + 2]
            lam, vec = np.linalg.eigh(B)
            a_, b_ = math.sqrt(lam[1]), math.sqrt(max(lam[0], 0))
            # the major axis's bearing as angleg gives it, where a half turn is
            # 200 of the program's grads exactly (and not pi radians)
            g = angleg((0.0, 0.0), (vec[0, 1], vec[1, 1])) % 200
            amax = max(amax, a_)
            lignes.append("# %s: sx=%f sy=%f a=%f b=%f g=%f dx=%f dy=%f" % (
                self.pts[i][0], math.sqrt(B[0, 0]), math.sqrt(B[1, 1]), a_, b_, g,
                dx[2 * k], dx[2 * k + 1]))
        qvv = 1 / p - np.einsum("ij,jk,ik->i", A, Q, A)
        ri = qvv * p
        w = np.where(ri >= 1e-9, vres / np.sqrt(np.maximum(qvv, 1e-300)), 0.0)
        sv = np.where(ri >= 1e-9, np.sqrt(np.maximum(qvv, 0)), 0.0)
        ri = np.where(ri >= 1e-9, ri, 0.0)
        if r >= 0 and abs(ri.sum() - r) > 1e-6:
            sys.exit("model: redundancy numbers add up to %r, not %d" % (ri.sum(), r))
        faute = int(np.argmax(np.abs(w))) if len(w) and np.max(np.abs(w)) > 3.29 else -1
        for j in range(n):
            lignes.append("# %s v=%f sv=%f r=%f w=%f%s" % (
                noms[j], vres[j], sv[j], ri[j], w[j], " FAUTE?" if j == faute else ""))
        if faute >= 0:
            lignes.append("# Faute probable: %s w=%f" % (noms[faute], w[faute]))
        lignes.append("# Ellipses agrandies %f fois" % (DEMI_AXE / (amax * self.scale)))
        print("\n".join(lignes))


def nombre(t):
    m = re.match(r"\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?", t or "")
    return float(m.group(0)) if m else 0.0


def rejoue(lignes):
    """Prints what the commands print, as far as this model knows them;
    returns the session."""
    s = Session()
    for ligne in lignes:
        l = ligne.strip().upper()
        if l in ("RESOUDRE", "NOUVEAU", "PRECISION"):
            {"RESOUDRE": s.resoudre, "PRECISION": s.precision,
             "NOUVEAU": lambda: setattr(s, "obs", [])}[l]()
            continue
        m = re.match(r"^(\w+)(?:\(([^)]*)\))?=([^~]*)(?:~(.*))?$", l)
        c = re.match(r"^CALCULER\(([^)]*)\)$", l)
        if c:
            s.calculer(c.group(1).split(","))
            continue
        if not m:
            continue
        nom, args, v, sg = m.group(1), (m.group(2) or "").split(","), nombre(m.group(3)), nombre(m.group(4))
        if nom in ("X", "Y"):
            s.pts[s.num(args[0])][1 if nom == "X" else 2] = v
        elif nom in ("D", "G"):
            a, b = s.num(args[0]), s.num(args[1])
            s.obs.append((nom, a, b, 0, v, s.coef, sg))
        elif nom == "ANGLE":
            b = s.num(args[1])
            a = s.num(args[0])
            c_ = s.num(args[2])
            s.obs.append(("A", b, a, c_, v, s.coef, sg))
        elif nom in ("SIGMAD", "SIGMAD1", "SIGMAANGLE", "COEF", "ESTOP", "DEPLINIT"):
            setattr(s, {"ESTOP": "estop"}.get(nom, nom.lower()), v)
        elif nom == "VARSIM":
            s.varsim = int(v)
    return s


if __name__ == "__main__":
    rejoue(sys.stdin)
