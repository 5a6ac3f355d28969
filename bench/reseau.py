#!/usr/bin/env python3
"""Generates a survey network as tavelo commands, for timing RESOUDRE.

Usage: bench/reseau.py [unknown points] [observations] [seed] > RESEAU.TXT
then:  time ./build/tavelo < RESEAU.TXT

Known points sit on the edge of a 1 km square, unknown points inside it; the
observations are exact distances, angles and bearings between near
neighbours, computed from the true positions with the program's circle
constant. The last lines are RESOUDRE and TERMINER.
"""
import math
import random
import sys

PI = 3.1415926


def angleg(p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    if dy > 0:
        a = math.atan(dx / dy)
    elif dy < 0:
        a = math.atan(dx / dy) + PI
    else:
        a = 1.5707963 if dx > 0 else -1.5707963 if dx < 0 else 0.0
    return 200 * (a / PI)


def main():
    ninc = int(sys.argv[1]) if len(sys.argv) > 1 else 50
    nobs = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    rnd = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    connus = [("K%d" % i, x, y) for i, (x, y) in enumerate(
        [(0, 0), (500, 0), (1000, 0), (1000, 500), (1000, 1000), (500, 1000), (0, 1000), (0, 500)])]
    inconnus = [("P%d" % i, rnd.uniform(100, 900), rnd.uniform(100, 900)) for i in range(ninc)]
    pts = connus + inconnus
    for nom, x, y in connus:
        print("X(%s)=%.6f\nY(%s)=%.6f" % (nom, x, nom, y))

    def voisins(p, k):
        return sorted((q for q in pts if q is not p),
                      key=lambda q: (q[1] - p[1]) ** 2 + (q[2] - p[2]) ** 2)[:k]

    lignes = []
    # Every unknown point gets two distances and an angle first, then the
    # rest of the observations are spread over random unknown points.
    ordre = [p for p in inconnus for _ in range(3)]
    while len(ordre) < nobs:
        ordre.append(rnd.choice(inconnus))
    for i, p in enumerate(ordre[:nobs]):
        a, b = rnd.sample(voisins(p, 6), 2)
        genre = i % 3 if i < 3 * ninc else rnd.randrange(3)
        if genre == 0:
            lignes.append("D(%s,%s)=%.6f" % (p[0], a[0], math.hypot(a[1] - p[1], a[2] - p[2])))
        elif genre == 1:
            g = angleg((p[1], p[2]), (b[1], b[2])) - angleg((p[1], p[2]), (a[1], a[2]))
            lignes.append("ANGLE(%s,%s,%s)=%.6f" % (a[0], p[0], b[0], g % 400))
        else:
            lignes.append("G(%s,%s)=%.6f" % (p[0], a[0], angleg((p[1], p[2]), (a[1], a[2]))))
    print("\n".join(lignes))
    print("RESOUDRE\nTERMINER")
    for nom, x, y in inconnus:
        sys.stderr.write("%s %.6f %.6f\n" % (nom, x, y))


if __name__ == "__main__":
    main()
