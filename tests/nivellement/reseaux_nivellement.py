"""The levelling networks that NIVELER is checked on, against numpy
(niveler_numpy.py) and beside gama-local (bench/nivellement_gama.py)."""
import random


def simule(graine, n, m, nconnus, faute=None):
    """n points at random heights, nconnus of them given, m differences
    (a chain through every point, then random pairs) with noise of their
    sigma; faute=(i, metres) adds a blunder to difference i."""
    rnd = random.Random(graine)
    h = {"N%d" % k: rnd.uniform(80, 160) for k in range(n)}
    noms = list(h)
    lignes = ["Z(%s)=%.4f" % (p, h[p]) for p in noms[:nconnus]]
    paires = [(noms[k], noms[k + 1]) for k in range(n - 1)]
    while len(paires) < m:
        a, b = rnd.sample(noms, 2)
        paires.append((a, b))
    for i, (a, b) in enumerate(paires):
        s = rnd.choice([0.001, 0.002, 0.003, 0])
        v = h[b] - h[a] + rnd.gauss(0, s or 0.002)
        if faute and faute[0] == i:
            v += faute[1]
        lignes.append("DH(%s,%s)=%.5f%s" % (a, b, v, "~%g" % s if s else ""))
    return lignes + ["NIVELER"]


RESEAUX = {
    # A levelling loop from R1 through A, B, C and back, a spur to D, and a
    # line to R2: 2 cm too much planted in DH(B,C), which is named.
    "boucle_faute": [
        # true heights A 101.234, B 102.110, C 101.698, D 104.610
        "Z(R1)=100.000", "Z(R2)=105.196",
        "DH(R1,A)=1.2345~0.002", "DH(A,B)=0.8762~0.002", "DH(B,C)=-0.3920~0.002",
        "DH(C,R1)=-1.6977~0.002", "DH(A,C)=0.4638~0.003", "DH(C,R2)=3.4984~0.002",
        "DH(B,R2)=3.0857", "DH(B,D)=2.500~0.004",
        "NIVELER",
    ],
    # Trigonometric levelling from two stations, default and stated sigmas,
    # another refraction coefficient, and a levelled difference.
    "trigonometrique": [
        "Z(S1)=312.456", "REFRACTION=0.16", "SIGMAANGLE=0.001",
        "DILZ(S1,P,97.6543,1.602,1.300)=843.217~0.005",
        "DILZ(S1,Q,102.1120,1.602,2.000)=1520.334",
        "DILZ(P,Q,107.3280,1.55,1.80)=712.804~0.004",
        "DH(S1,P)=31.418~0.02",
        "NIVELER",
    ],
    # A chain with no redundancy; a difference between two given heights.
    "sans_surabondance": [
        "Z(A)=10", "DH(A,B)=1.1", "DH(B,C)=-0.25~0.001", "NIVELER",
    ],
    "entre_connus": [
        "Z(A)=10", "Z(B)=11.1", "SIGMADH=0.003", "DH(A,B)=1.104", "DH(A,C)=0.5", "DH(C,B)=0.602",
        "NIVELER",
    ],
    # Two groups of unknowns with a given height between them.
    "deux_groupes": [
        "Z(M)=50", "DH(P1,M)=-2.002", "DH(P1,P2)=0.5~0.001", "DH(P2,M)=-2.505", "DH(M,Q1)=7.01",
        "DH(Q1,Q2)=1.1", "DH(M,Q2)=8.103~0.003", "NIVELER",
    ],
    # Simulated networks, one with a 1.5 cm blunder.
    "simule_40": simule(3, 40, 90, 3),
    "simule_faute": simule(7, 30, 70, 2, faute=(40, 0.015)),
}
PLANTEE = RESEAUX["simule_faute"][2 + 40].split("=")[0]
