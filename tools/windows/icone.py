#!/usr/bin/env python3
"""Draws tavelo's icon, a small survey network (three known points, one computed,
the sights between them), and writes it as a Windows .ico file holding 16, 32,
48 and 256-pixel PNG images.

  icone.py SORTIE.ICO
"""
import struct
import sys
import zlib

CONNUS = [(0.18, 0.80), (0.82, 0.78), (0.50, 0.16)]
NOUVEAU = (0.52, 0.56)
FOND = (250, 246, 232)
TRAIT = (40, 60, 110)
CALCULE = (200, 40, 30)


def dessine(n):
    """n x n RGBA pixels, rows top first."""
    px = [[(0, 0, 0, 0)] * n for _ in range(n)]
    marge = max(1, n // 16)
    for y in range(marge, n - marge):
        for x in range(marge, n - marge):
            px[y][x] = FOND + (255,)

    def disque(c, r, couleur):
        cx, cy = c[0] * n, c[1] * n
        for y in range(n):
            for x in range(n):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    px[y][x] = couleur + (255,)

    def trait(a, b, e):
        ax, ay, bx, by = a[0] * n, a[1] * n, b[0] * n, b[1] * n
        l2 = (bx - ax) ** 2 + (by - ay) ** 2
        for y in range(n):
            for x in range(n):
                t = ((x + 0.5 - ax) * (bx - ax) + (y + 0.5 - ay) * (by - ay)) / l2
                t = min(1.0, max(0.0, t))
                d2 = (x + 0.5 - ax - t * (bx - ax)) ** 2 + (y + 0.5 - ay - t * (by - ay)) ** 2
                if d2 <= e * e:
                    px[y][x] = TRAIT + (255,)

    e = max(0.5, n / 40)
    for i in range(3):
        trait(CONNUS[i], CONNUS[(i + 1) % 3], e)
        trait(CONNUS[i], NOUVEAU, e * 0.7)
    for c in CONNUS:
        disque(c, max(1.2, n / 12), TRAIT)
    disque(NOUVEAU, max(1.2, n / 11), CALCULE)
    return px


def png(px):
    n = len(px)
    brut = b"".join(b"\0" + bytes(v for p in ligne for v in p) for ligne in px)

    def bloc(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
    return (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0)) +
            bloc(b"IDAT", zlib.compress(brut, 9)) + bloc(b"IEND", b""))


def main():
    images = [png(dessine(n)) for n in (16, 32, 48, 256)]
    tete = struct.pack("<HHH", 0, 1, len(images))
    decalage = 6 + 16 * len(images)
    entrees, donnees = b"", b""
    for n, im in zip((16, 32, 48, 256), images):
        entrees += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(im),
                               decalage + len(donnees))
        donnees += im
    with open(sys.argv[1], "wb") as f:
        f.write(tete + entrees + donnees)


if __name__ == "__main__":
    main()
