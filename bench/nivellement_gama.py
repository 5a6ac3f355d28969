#!/usr/bin/env python3
"""NIVELER beside the peer adjuster gama-local's levelling (height
differences, fixed heights) on the same networks: the heights, sigma0 and
the heights' standard deviations compared to the digits that NIVELER prints,
and the time of each program as a whole process on the largest network.

Usage: bench/nivellement_gama.py TAVELO [GAMA_LOCAL] [--runs N]
The networks are the levelling ones of tests/nivellement/niveler_numpy.py
(reseaux_nivellement.py, those of height differences alone) and one of 300 points and 300
differences; without gama-local only tavelo's time is given.
"""
import os
import random
import re
import statistics
import subprocess
import sys
import tempfile
import time

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "tests", "nivellement"))
import reseaux_nivellement  # noqa: E402


def grand(points=300, donnes=3, graine=5):
    """300 points, 3 given heights each tied by one difference, a random
    tree through the others and one more difference: 300 differences."""
    rnd = random.Random(graine)
    h = [100 + 50 * rnd.random() for _ in range(points)]
    lignes = ["Z(N%d)=%.4f" % (k, h[k]) for k in range(donnes)]
    paires = [(donnes + rnd.randrange(k - donnes), k) for k in range(donnes + 1, points)]
    paires += [(k, donnes + rnd.randrange(points - donnes)) for k in range(donnes)]
    paires.append((donnes, points - 1))
    for a, b in paires:
        lignes.append("DH(N%d,N%d)=%.5f~0.002" % (a, b, h[b] - h[a] + rnd.gauss(0, 0.002)))
    return lignes + ["NIVELER"]


def sigmadh(lignes):
    for l in lignes:
        m = re.match(r"^SIGMADH=(\S+)$", l)
        if m:
            return float(m.group(1))
    return 0.002


def gama_xml(lignes):
    """The network in gama-local's XML: fixed heights, height differences
    with their sigmas in millimetres."""
    fixes, dh, noms = {}, [], []
    s0 = sigmadh(lignes)
    for l in lignes:
        m = re.match(r"^Z\((\w+)\)=(\S+)$", l)
        if m:
            fixes[m.group(1)] = m.group(2)
            noms.append(m.group(1))
        m = re.match(r"^DH\((\w+),(\w+)\)=([^~]+)(?:~(\S+))?$", l)
        if m:
            a, b, v, s = m.groups()
            dh.append('<dh from="%s" to="%s" val="%s" stdev="%.9g" />'
                      % (a, b, v, (float(s) if s else s0) * 1000))
            noms += [n for n in (a, b) if n not in noms]
    points = ['<point id="%s" z="%s" fix="z" />' % (n, fixes[n]) if n in fixes
              else '<point id="%s" adj="z" />' % n for n in dict.fromkeys(noms)]
    return ('<?xml version="1.0" ?>\n'
            '<gama-local xmlns="http://www.gnu.org/software/gama/gama-local">\n<network>\n'
            '<parameters sigma-apr="1" conf-pr="0.95" tol-abs="1000000000" sigma-act="apriori" />\n'
            '<points-observations>\n' + "\n".join(points) + "\n<height-differences>\n" +
            "\n".join(dh) + "\n</height-differences>\n</points-observations>\n</network>\n"
            "</gama-local>\n")


def resultat_tavelo(sortie):
    z = {m.group(1): float(m.group(2)) for m in re.finditer(r"^Z\((\w+)\)=(\S+)$", sortie, re.M)}
    sz = {m.group(1): float(m.group(2)) for m in re.finditer(r"^# (\w+): sz=(\S+)$", sortie, re.M)}
    s0 = re.search(r"^# Sigma0=(\S+)", sortie, re.M)
    return z, float(s0.group(1)) if s0 else None, sz


def resultat_gama(fichier):
    texte = open(fichier).read()
    adj = texte[texte.find("<adjusted>"):texte.find("</adjusted>")]
    z = {m.group(1): float(m.group(2))
         for m in re.finditer(r"<point> <id>(\w+)</id> <z>(\S+)</z>", adj)}
    s0 = re.search(r"<aposteriori>\s*([^<\s]+)", texte)
    if int(re.search(r"<degrees-of-freedom>\s*(\d+)", texte).group(1)) == 0:
        s0 = None  # no redundancy: NIVELER says sigma0 is undetermined
    # the covariances (mm^2), upper band by rows, in the order of the adjusted points
    cm = re.search(r"<cov-mat>\s*<dim>(\d+)</dim>\s*<band>(\d+)</band>(.*?)</cov-mat>", texte, re.S)
    n, b = int(cm.group(1)), int(cm.group(2))
    v = [float(x) for x in re.findall(r"<flt>(\S+)</flt>", cm.group(3))]
    diag, k = [], 0
    for i in range(n):
        diag.append(v[k])
        k += min(i + b, n - 1) - i + 1
    sz = {nom: d ** 0.5 / 1000 for nom, d in zip(z, diag)}
    return z, float(s0.group(1)) if s0 else None, sz


def tavelo(exe, lignes, d):
    r = subprocess.run([exe], input="\n".join(lignes + ["TERMINER"]) + "\n", cwd=d,
                       capture_output=True, text=True, env=dict(os.environ, DISPLAY=""))
    return r.stdout


def gama(exe, lignes, d):
    xml = os.path.join(d, "n.xml")
    open(xml, "w").write(gama_xml(lignes))
    subprocess.run([exe, xml, "--xml", os.path.join(d, "r.xml")], cwd=d, capture_output=True)
    return resultat_gama(os.path.join(d, "r.xml"))


def compare(nom, t, g):
    """Heights and sigmas to the printed digits (gama's sigmas are printed to
    eight figures), sigma0 to gama's eight figures."""
    (zt, s0t, szt), (zg, s0g, szg) = t, g
    fautes = [p for p in zg if abs(zt.get(p, 1e9) - zg[p]) > 0.6e-6]
    fautes += ["sz " + p for p in szg if abs(szt.get(p, 1e9) - szg[p]) > 0.6e-6 + 1e-7 * szg[p]]
    if (s0g is None) != (s0t is None) or (s0g is not None and abs(s0t - s0g) > 0.6e-6 + 1e-7 * s0g):
        fautes.append("sigma0 %s / %s" % (s0t, s0g))
    print("%-18s %3d heights  sigma0 %-10s %s" % (
        nom, len(zg), "%.6f" % s0t if s0t is not None else "-",
        "same to the printed digits" if not fautes else "DIFFER: " + ", ".join(fautes[:5])))
    return not fautes


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    runs = 11
    if "--runs" in sys.argv:
        runs = int(sys.argv[sys.argv.index("--runs") + 1])
    exe = os.path.abspath(args[0])
    peer = os.path.abspath(args[1]) if len(args) > 1 and os.access(args[1], os.X_OK) else None
    reseaux = {n: l for n, l in reseaux_nivellement.RESEAUX.items()
               if not any(x.startswith("DILZ") for x in l)}
    reseaux["grand_300"] = grand()
    ok = True
    with tempfile.TemporaryDirectory(prefix="tavelo-niv-") as d:
        if peer:
            print("NIVELER beside gama-local's levelling:")
            for nom, lignes in reseaux.items():
                ok = compare(nom, resultat_tavelo(tavelo(exe, lignes, d)), gama(peer, lignes, d)) and ok
        temps = {"tavelo": [], "gama-local": []}
        for _ in range(runs):
            t0 = time.perf_counter()
            tavelo(exe, reseaux["grand_300"], d)
            temps["tavelo"].append(time.perf_counter() - t0)
            if peer:
                t0 = time.perf_counter()
                gama(peer, reseaux["grand_300"], d)
                temps["gama-local"].append(time.perf_counter() - t0)
        for k, v in temps.items():
            if v:
                print("300 heights, 300 differences, whole process, %s: %.1f ms (median of %d)"
                      % (k, 1000 * statistics.median(v), runs))
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
