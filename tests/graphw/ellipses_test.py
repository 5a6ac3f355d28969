#!/usr/bin/env python3
"""PRECISION's ellipses on the picture: what it adds to the PNG is the
standard ellipse of the computed point, from the semi-axes and the bearing it
printed, centred on the point, magnified by the factor it printed, which
makes the major semi-axis 20 pixels long under the plot's own mapping.

  ellipses_test.py TAVELO
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import banc  # noqa: E402

PI = 3.1415926
F = r"(-?\d+\.\d+)"


def main():
    t = banc.Tavelo(sys.argv[1], None)
    try:
        p = banc.resout(t, banc.RESEAU + ["D(D,P)=92.197"])
        _, _, avant = banc.png(t, "AVANT.PNG")
        t.tape("PRECISION")
        l = t.attend("# P: ")
        a, b, g = (float(v) for v in re.search(r"a=%s b=%s g=%s" % (F, F, F), l).groups())
        f = float(re.match(r"# Ellipses agrandies %s fois" % F, t.attend("# Ellipses")).group(1))
        t.synchro()
        _, _, apres = banc.png(t, "APRES.PNG")
    finally:
        t.nettoie()

    pixel = banc.mapping(banc.CONNUS)
    xs = [c[0] for c in banc.CONNUS.values()]
    ys = [c[1] for c in banc.CONNUS.values()]
    px_m = 0.3 * min(banc.LARGEUR / (max(xs) - min(xs)), banc.HAUTEUR / (max(ys) - min(ys)))
    if abs(f * a * px_m - 20) > 0.01:
        banc.echoue("major semi-axis of %.2f pixels, not 20" % (f * a * px_m))
    u = (math.sin(PI * g / 200), math.cos(PI * g / 200))  # along the major axis
    courbe = set()
    for k in range(2000):
        th = 2 * math.pi * k / 2000
        ca, cb = f * a * math.cos(th), f * b * math.sin(th)
        courbe.add(pixel(p[0] + ca * u[0] + cb * u[1], p[1] + ca * u[1] - cb * u[0]))

    def pres(x, y, ens):
        return any((x + i, y + j) in ens for i in (-1, 0, 1) for j in (-1, 0, 1))

    nouveaux = {(x, y) for y in range(banc.HAUTEUR) for x in range(banc.LARGEUR)
                if apres[y][x] == banc.NOIR and avant[y][x] != banc.NOIR}
    if len(nouveaux) < 60:
        banc.echoue("PRECISION drew %d pixels: no ellipse" % len(nouveaux))
    hors = [q for q in nouveaux if not pres(*q, courbe)]
    if hors:
        banc.echoue("%d pixels drawn off the ellipse, e.g. %r" % (len(hors), hors[:5]))
    noirs = {(x, y) for y in range(banc.HAUTEUR) for x in range(banc.LARGEUR)
             if apres[y][x] == banc.NOIR}
    manque = [q for q in courbe if not pres(*q, noirs)]
    if manque:
        banc.echoue("%d pixels of the ellipse not drawn, e.g. %r" % (len(manque), manque[:5]))
    for y in range(banc.HAUTEUR):  # nothing erased
        for x in range(banc.LARGEUR):
            if avant[y][x] == banc.NOIR and apres[y][x] != banc.NOIR:
                banc.echoue("pixel (%d, %d) was black before PRECISION" % (x, y))
    print("ok: %d pixels, semi-axes %.1f and %.1f pixels" % (len(nouveaux), f * a * px_m,
                                                             f * b * px_m))


if __name__ == "__main__":
    main()
