#!/usr/bin/env python3
"""Whole-process timing of AJUSTER and PRECISION on networks of every kind,
and, when a build of the peer adjuster gama-local is given, of the same
least-squares problem through it, side by side: the median of interleaved
runs, the ratio, and whether both reach the same coordinates and Sigma0.

Usage: bench/comparaison.py TAVELO [GAMA_LOCAL] [--runs N]
The networks come from tests/outils (reseau_bruite.py, reseaux_types.py);
a session is the known points, the observations with their sigmas,
ESTOP=0.00001, AJUSTER, PRECISION, TERMINER.
"""
import math
import os
import random
import re
import statistics
import subprocess
import sys
import tempfile
import time

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "tests", "outils"))
from reseau_bruite import reseau  # noqa: E402
import reseaux_types  # noqa: E402

def anneau(nconnus, nobs_par_point):
    """reseau_bruite's networks (known points on a ring): the first seed
    whose network the program does not refuse."""
    def gen(rnd, n):
        while True:
            lignes = reseau(rnd, n, nobs_par_point * n, nconnus=nconnus)
            if determine(lignes):
                return lignes
    return gen


RESEAUX = [  # (name, generator, unknown points)
    ("triangle", anneau(2, 6), 1),
    ("anneau 10", anneau(6, 4), 10),
    ("anneau 40", anneau(8, 4), 40),
    ("anneau 100", anneau(32, 3), 100),
    ("gisements 3", reseaux_types.gisements, 3),
    ("gisements 10", reseaux_types.gisements, 10),
    ("gisements 40", reseaux_types.gisements, 40),
    ("gisements 100", reseaux_types.gisements, 100),
    ("gisement_fin 3", reseaux_types.gisement_fin, 3),
    ("gisement_fin 10", reseaux_types.gisement_fin, 10),
    ("gisement_fin 40", reseaux_types.gisement_fin, 40),
    ("longs_cotes 10", reseaux_types.longs_cotes, 10),
    ("longs_cotes 100", reseaux_types.longs_cotes, 100),
]
TAVELO = None


def determine(lignes):
    entree = ("\n".join(session(lignes)) + "\n").encode()
    sortie = subprocess.run([TAVELO], input=entree, capture_output=True,
                            env=dict(os.environ, DISPLAY="")).stdout.decode()
    return "# Ajustement impossible" not in sortie


def session(lignes):
    obs = [l for l in lignes if not l.startswith("#")]
    return obs + ["ESTOP=0.00001", "AJUSTER", "PRECISION", "TERMINER"]


def gama_xml(lignes):
    """The session as gama-local's input: x north (tavelo's Y), y east
    (tavelo's X), clockwise angles in grads, sigmas in mm and cc."""
    xy, obs = {}, []
    for l in lignes:
        m = re.match(r"^([XY])\((\w+)\)=(\S+)$", l)
        if m:
            xy.setdefault(m.group(2), {})[m.group(1)] = m.group(3)
            continue
        m = re.match(r"^(D|G|ANGLE)\(([^)]*)\)=([^~]+)(?:~(\S+))?$", l)
        if not m:
            continue
        args, v = m.group(2).split(","), m.group(3)
        # without ~s, the settings at start-up: SIGMAD + SIGMAD1 x d, SIGMAANGLE
        s = float(m.group(4) or 0) or (0.002 + 0.00002 * float(v) if m.group(1) == "D" else 0.003)
        if m.group(1) == "D":
            obs.append('<distance from="%s" to="%s" val="%s" stdev="%.9g" />'
                       % (args[0], args[1], v, s * 1000))
        elif m.group(1) == "G":
            obs.append('<azimuth from="%s" to="%s" val="%s" stdev="%.9g" />'
                       % (args[0], args[1], v, s * 1e4))
        else:
            obs.append('<angle from="%s" bs="%s" fs="%s" val="%s" stdev="%.9g" />'
                       % (args[1], args[0], args[2], v, s * 1e4))
    noms = []
    for l in lignes:
        for n in re.findall(r"[(,](\w+)", l.split("=")[0]):
            if n not in noms:
                noms.append(n)
    points = []
    for n in noms:
        if n in xy:
            points.append('<point id="%s" x="%s" y="%s" fix="xy" />' % (n, xy[n]["Y"], xy[n]["X"]))
        else:
            points.append('<point id="%s" adj="xy" />' % n)
    return ('<?xml version="1.0" ?>\n'
            '<gama-local xmlns="http://www.gnu.org/software/gama/gama-local">\n'
            '<network axes-xy="ne" angles="left-handed">\n'
            '<parameters sigma-apr="1" conf-pr="0.95" tol-abs="1000000000" sigma-act="apriori" />\n'
            '<points-observations>\n' + "\n".join(points) + "\n<obs>\n" + "\n".join(obs) +
            "\n</obs>\n</points-observations>\n</network>\n</gama-local>\n")


def resultat_tavelo(sortie):
    """Coordinates, Sigma0, redundancy and {point: (sx, sy, a, b, g)}."""
    xy, ell = {}, {}
    for m in re.finditer(r"^([XY])\((\w+)\)=(\S+)$", sortie, re.M):
        xy.setdefault(m.group(2), [0.0, 0.0])[m.group(1) == "Y"] = float(m.group(3))
    for m in re.finditer(r"^# (\w+): sx=(\S+) sy=(\S+) a=(\S+) b=(\S+) g=(\S+)", sortie, re.M):
        ell[m.group(1)] = tuple(float(v) for v in m.groups()[1:])
    s0 = re.search(r"^# Sigma0=(\S+)", sortie, re.M)
    r = re.search(r"^# Precision: \d+ observations, \d+ inconnues, surabondance (\d+)", sortie, re.M)
    return xy, float(s0.group(1)) if s0 else None, int(r.group(1)) if r else None, ell


def ellipse(cxx, cyy, cxy):
    """sx, sy, a, b (metres) and the bearing of a (grads, 0 .. 200) of the
    covariance of tavelo's X (east) and Y (north), in square metres."""
    d = (cxx - cyy) / 2
    r = math.sqrt(d * d + cxy * cxy)
    m = (cxx + cyy) / 2
    # the major axis' direction (east, north) is (d + r, cxy) or, with cxy 0, an axis
    if cxy != 0:
        g = math.atan2(d + r, cxy)
    else:
        g = 0.0 if cyy >= cxx else math.pi / 2
    g = (g * 200 / math.pi) % 200
    return math.sqrt(cxx), math.sqrt(cyy), math.sqrt(m + r), math.sqrt(max(m - r, 0)), g


def resultat_gama(fichier):
    texte = open(fichier).read()
    adj = texte[texte.find("<adjusted>"):]
    xy = {m.group(1): [float(m.group(3)), float(m.group(2))] for m in re.finditer(
        r"<point> <id>(\w+)</id> <x>(\S+)</x> <y>(\S+)</y>", adj)}
    m = re.search(r"<m0-aposteriori[^>]*>\s*([^<\s]+)", texte) or \
        re.search(r"<aposteriori[^>]*>\s*([^<\s]+)", texte)
    r = re.search(r"<degrees-of-freedom>\s*(\d+)", texte)
    # The covariances (mm^2), upper band by rows, of the adjusted coordinates:
    # x then y of each point, in the order of the adjusted points.
    ell = {}
    cm = re.search(r"<cov-mat>\s*<dim>(\d+)</dim>\s*<band>(\d+)</band>(.*?)</cov-mat>", texte, re.S)
    if cm:
        n, b = int(cm.group(1)), int(cm.group(2))
        v = [float(x) for x in re.findall(r"<flt>(\S+)</flt>", cm.group(3))]
        c, k = {}, 0
        for i in range(n):
            for j in range(i, min(i + b, n - 1) + 1):
                c[(i, j)] = c[(j, i)] = v[k]
                k += 1
        for p, nom in enumerate(xy):
            ix, iy = 2 * p, 2 * p + 1
            if iy >= n:
                continue
            # gama's x is north (tavelo's Y), its y east (tavelo's X)
            ell[nom] = ellipse(c[(iy, iy)] * 1e-6, c[(ix, ix)] * 1e-6, c[(ix, iy)] * 1e-6)
    return xy, float(m.group(1)) if m else None, int(r.group(1)) if r else None, ell



def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    runs = 21
    if "--runs" in sys.argv:
        runs = int(sys.argv[sys.argv.index("--runs") + 1])
    global TAVELO
    tavelo = TAVELO = args[0]
    gama = args[1] if len(args) > 1 and os.access(args[1], os.X_OK) else None
    env = dict(os.environ, DISPLAY="")
    tmp = tempfile.mkdtemp()
    print("%-16s %5s %10s %10s %7s  %s" % ("network", "pts", "tavelo ms", "gama ms", "ratio",
                                            "same result"))
    ratios = []
    for nom, gen, n in RESEAUX:
        lignes = gen(random.Random(7), n)
        entree = ("\n".join(session(lignes)) + "\n").encode()
        xml = os.path.join(tmp, "r.xml")
        res = os.path.join(tmp, "res.xml")
        with open(xml, "w") as f:
            f.write(gama_xml(lignes))
        tt, tg = [], []
        for _ in range(runs):
            a = time.perf_counter()
            p = subprocess.run([tavelo], input=entree, capture_output=True, env=env)
            tt.append(time.perf_counter() - a)
            if gama:
                a = time.perf_counter()
                subprocess.run([gama, xml, "--xml", res], capture_output=True)
                tg.append(time.perf_counter() - a)
        mt = statistics.median(tt) * 1000
        ligne = "%-16s %5d %10.2f" % (nom, n, mt)
        if gama:
            mg = statistics.median(tg) * 1000
            xt, st, rt, et = resultat_tavelo(p.stdout.decode())
            xg, sg, rg, eg = resultat_gama(res) if os.path.exists(res) else ({}, None, None, {})
            if os.path.exists(res):
                os.remove(res)
            if not xg or len(xg) < len(xt):
                meme = "gama-local: %s" % ("no solution" if not xg else
                                           "%d of %d points" % (len(xg), len(xt)))
            else:
                ecart = max(abs(xt[k][0] - xg[k][0]) + abs(xt[k][1] - xg[k][1]) for k in xg)
                de = max((abs(a - b) for k in eg if k in et for a, b in zip(et[k][:4], eg[k][:4])),
                         default=float("nan"))
                dg = max((abs((et[k][4] - eg[k][4] + 100) % 200 - 100) for k in eg if k in et
                          and et[k][2] - et[k][3] > 1e-6), default=0.0)
                meme = "xy %.1e m, Sigma0 %s/%.6f, r %s/%s, sx sy a b %.1e m, g %.1e gr" % (
                    ecart, st, sg, rt, rg, de, dg)
                ratios.append(mt / mg)
            ligne += " %10.2f %7.2f  %s" % (mg, mt / mg, meme)
        print(ligne, flush=True)
    if ratios:
        print("worst ratio tavelo / gama-local where both solve: %.2f" % max(ratios))


if __name__ == "__main__":
    main()
