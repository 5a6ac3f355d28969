#!/usr/bin/env python3
"""Reference calculation of NIVELER with numpy, written from the definitions:
the heights of the points that height differences tie to a given height by
least squares (one design matrix over every unknown height, solved by
numpy's lstsq, no approximate heights, no blocks), a priori sigma0 = 1, and
the trigonometric levelling of DILZ with five arguments.

Usage: nivellement_ref.py < commands
Understands Z(P)=, DH(A,B)=v~s, DILZ(A,B,LZ,HI,HV)=v~s, SIGMADH=, SIGMAD=,
SIGMAD1=, SIGMAANGLE=, REFRACTION=, NOUVEAU and NIVELER; prints the lines
that NIVELER prints.
"""
import math
import os
import re
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from precision_ref import nombre, quantile_chi2  # noqa: E402

PI = 3.1415926  # the program's circle constant
R = 6378000.0   # metres
SEUIL_FAUTE = 3.29


def denivelee_trigo(S, LZ, hi, hv, sS, sz, k):
    """Height difference and its sigma, from the slope distance S and the
    zenith reading LZ (grads), by first-order propagation."""
    z = PI * LZ / 200
    dh = S * math.cos(z) + hi - hv + (1 - k) * (S * math.sin(z)) ** 2 / (2 * R)
    dS = math.cos(z) + (1 - k) * S * math.sin(z) ** 2 / R
    dz = -S * math.sin(z) + (1 - k) * S * S * math.sin(z) * math.cos(z) / R
    return dh, math.hypot(dS * sS, dz * sz * PI / 200)


class Session:
    def __init__(self):
        self.z = {}         # heights given
        self.calcule = {}   # heights NIVELER computed
        self.dh = []        # (a, b, value, sigma or 0)
        self.r = {"SIGMADH": 0.002, "SIGMAD": 0.002, "SIGMAD1": 0.00002,
                  "SIGMAANGLE": 0.003, "REFRACTION": 0.13}
        self.noms = []

    def nom(self, n):
        if n not in self.noms:
            self.noms.append(n)
        return n

    def niveler(self):
        out = []
        sig = [s or self.r["SIGMADH"] for (_, _, _, s) in self.dh]
        inc = [n for n in self.noms if n not in self.z and any(n in d[:2] for d in self.dh)]
        col = {n: k for k, n in enumerate(inc)}
        m, u = len(self.dh), len(inc)
        A = np.zeros((m, u))
        l = np.zeros(m)
        for i, (a, b, v, _) in enumerate(self.dh):
            l[i] = v - self.z.get(b, 0) + self.z.get(a, 0)
            if a in col:
                A[i, col[a]] -= 1
            if b in col:
                A[i, col[b]] += 1
        P = np.diag([1 / s ** 2 for s in sig])
        N = A.T @ P @ A
        Q = np.linalg.inv(N) if u else np.zeros((0, 0))
        x = Q @ A.T @ P @ l if u else np.zeros(0)
        v = A @ x - l
        qvv = np.diag(np.linalg.inv(P) - A @ Q @ A.T)
        r = m - u
        out.append("# Nivellement: %d differences, %d inconnues, surabondance %d" % (m, u, r))
        for n, h in zip(inc, x):
            out.append("Z(%s)=%.6f" % (n, h))
            self.calcule[n] = h
        chi2 = float(v @ P @ v)
        refuse = False
        if r > 0:
            bas, haut = quantile_chi2(0.025, r), quantile_chi2(0.975, r)
            refuse = not bas <= chi2 <= haut
            out.append("# Sigma0=%.6f chi2=%.6f [%.6f, %.6f] %s" % (
                math.sqrt(chi2 / r), chi2, bas, haut, "refuse" if refuse else "accepte"))
        else:
            out.append("# Sigma0 indetermine (surabondance 0)")
        for k, n in enumerate(inc):
            out.append("# %s: sz=%.6f" % (n, math.sqrt(Q[k, k])))
        w = [vi / math.sqrt(q) if q / s ** 2 >= 1e-9 else 0 for vi, q, s in zip(v, qvv, sig)]
        grand = max(range(m), key=lambda i: abs(w[i]))
        for i, (a, b, _, _) in enumerate(self.dh):
            rd = qvv[i] / sig[i] ** 2
            nul = rd < 1e-9
            out.append("# DH(%s,%s) v=%.6f sv=%.6f r=%.6f w=%.6f%s" % (
                a, b, v[i], 0 if nul else math.sqrt(qvv[i]), 0 if nul else rd, w[i],
                " FAUTE?" if i == grand and abs(w[i]) > SEUIL_FAUTE else ""))
        if refuse:
            out.append("# Faute probable: DH(%s,%s)" % self.dh[grand][:2])
        return out


def rejoue(lignes):
    s = Session()
    out = []
    for ligne in lignes:
        l = ligne.strip().upper()
        if l == "NIVELER":
            out += s.niveler()
            continue
        if l == "NOUVEAU":
            s.dh = []
            continue
        m = re.match(r"^(\w+)(?:\(([^)]*)\))?=([^~]*)(?:~(.*))?$", l)
        if not m:
            continue
        cmd, args, val, ect = m.group(1), (m.group(2) or "").split(","), m.group(3), m.group(4)
        if cmd in s.r:
            s.r[cmd] = nombre(val)
        elif cmd == "Z":
            s.z[s.nom(args[0])] = nombre(val)
        elif cmd == "DH":
            s.dh.append((s.nom(args[0]), s.nom(args[1]), nombre(val), nombre(ect)))
        elif cmd == "DILZ" and len(args) == 5:
            S, sd = nombre(val), nombre(ect)
            sS = sd or s.r["SIGMAD"] + s.r["SIGMAD1"] * S
            dh, sdh = denivelee_trigo(S, nombre(args[2]), nombre(args[3]), nombre(args[4]), sS,
                                      s.r["SIGMAANGLE"], s.r["REFRACTION"])
            s.dh.append((s.nom(args[0]), s.nom(args[1]), dh, sdh))
        elif cmd in ("X", "Y", "D", "G", "DILZ"):
            for a in args[:2]:
                s.nom(a)
    return out


if __name__ == "__main__":
    print("\n".join(rejoue(sys.stdin.read().splitlines())))
