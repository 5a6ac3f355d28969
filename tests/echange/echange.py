#!/usr/bin/env python3
"""The exchange files read by programs that are not ours: the DXF drawing by
GDAL's ogrinfo and by ezdxf (skipped, exit 77, when they are absent), and a CSV
file over the points table's capacity.
Usage: echange.py EXECUTABLE ROW | --liste"""
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROWS = {}


def row(f):
    ROWS[f.__name__] = f
    return f


def fail(msg, out=b""):
    raise SystemExit("FAIL: %s\n%s" % (msg, out[-3000:].decode("latin-1")
                                         if isinstance(out, bytes) else out))


def skip(reason):
    print("skipped: " + reason)
    sys.exit(77)


def run(exe, lignes, d, fichiers=None):
    for nom, texte in (fichiers or {}).items():
        with open(os.path.join(d, nom), "wb") as f:
            f.write(texte)
    data = "".join(l + "\n" for l in lignes).encode()
    r = subprocess.run([exe], input=data, capture_output=True, cwd=d, timeout=300,
                       env=dict(os.environ, DISPLAY=""))
    if r.returncode != 0 or r.stderr:
        fail("status %d, stderr %r" % (r.returncode, r.stderr), r.stdout)
    return r.stdout


# The survey: known points as typed (the text is the exact value), one point
# computed from three distances, and observations that draw no line (an angle,
# a distance to a point still unknown).
CONNUS = [  # name, x, y, z (None: not known)
    ("A", "1000000.123456", "2000000.654321", "100.5"),
    ("B", "1000100.25", "1999950.75", None),
    ("S-1/B.2", "999900.000001", "2000000.1234567891", "0.30000000000000004"),
    ("12", "1000050", "2000050", "99.999999"),
]
Q = (1000030.5, 2000010.25)  # where the computed point lies


def releve():
    lignes = []
    for nom, x, y, z in CONNUS:
        lignes += ["X(%s)=%s" % (nom, x), "Y(%s)=%s" % (nom, y)]
        if z:
            lignes.append("Z(%s)=%s" % (nom, z))
    lignes.append("D(A,B)=111.8")
    for nom in ("A", "B", "12"):
        p = next(c for c in CONNUS if c[0] == nom)
        lignes.append("D(%s,Q)=%.9f~0.001" % (nom, math.hypot(Q[0] - float(p[1]),
                                                              Q[1] - float(p[2]))))
    lignes.append("D(A,12)=70.7")  # between two given heights: a line in space
    lignes += ["RESOUDRE", "ANGLE(A,B,12)=50", "D(A,U)=10", "ECRIREDXF(T.DXF)", "TERMINER"]
    return lignes


def attendu():
    """Points (name, layer, x, y, z as floats) and lines (two names) that the drawing holds.
    A point without a given height is a 2D entity (z 0 to its readers); so is a line
    that has one at either end: the 0 that a resolution leaves as Q's height is drawn
    to nowhere."""
    pts = [(n, "POINTS", float(x), float(y), float(z) if z else 0.0) for n, x, y, z in CONNUS]
    pts.append(("Q", "CALCULES", Q[0], Q[1], None))  # computed: its coordinates within 1 mm
    lignes = [("A", "B"), ("A", "Q"), ("B", "Q"), ("12", "Q"), ("A", "12")]
    return pts, lignes


def dessin(exe, d):
    out = run(exe, releve(), d)
    if b"X(Q)=" not in out:
        fail("Q not computed", out)
    return os.path.join(d, "T.DXF")


def proche(a, b, tol):
    return all(abs(u - v) <= tol for u, v in zip(a, b))


def verifie(points, textes, lignes, exact):
    """points: name -> (layer, x, y, z); textes: name -> (layer, x, y, z) of its TEXT;
    lignes: list of ((x, y, z), (x, y, z), layer). exact(expected, got) compares a
    given coordinate."""
    pts, paires = attendu()
    if sorted(points) != sorted(p[0] for p in pts):
        fail("points %s" % sorted(points))
    if sorted(textes) != sorted(points):
        fail("names %s" % sorted(textes))
    pos = {}
    for nom, calque, x, y, z in pts:
        got = points[nom]
        if got[0] != calque:
            fail("%s on layer %s" % (nom, got[0]))
        if z is None:
            if not proche(got[1:3], (x, y), 1e-3):
                fail("%s at %s" % (nom, got))
        elif not all(exact(e, g) for e, g in zip((x, y, z), got[1:])):
            fail("%s at %r, expected %r" % (nom, got[1:], (x, y, z)))
        pos[nom] = got[1:]
        t = textes[nom]
        if t[0] != "NOMS" or math.dist(t[1:3], got[1:3]) > 50:
            fail("name %s: %s" % (nom, t))
    if len(lignes) != len(paires):
        fail("%d lines, expected %d" % (len(lignes), len(paires)))
    hauteur = {n: z is not None for n, x, y, z in CONNUS}
    for (a, b), (p1, p2, calque) in zip(paires, lignes):
        en_plan = lambda c: c if hauteur.get(a) and hauteur.get(b) else c[:2] + (0.0,)
        if calque != "OBSERVATIONS" or p1 != en_plan(pos[a]) or p2 != en_plan(pos[b]):
            fail("line %s-%s: %s %s %s" % (a, b, p1, p2, calque))


@row
def dxf_ogrinfo(exe):
    """GDAL reads every feature, one layer, the DXF layer of each in its Layer field."""
    if not shutil.which("ogrinfo"):
        skip("no ogrinfo (gdal-bin)")
    with tempfile.TemporaryDirectory() as d:
        r = subprocess.run(["ogrinfo", "-ro", "-al", dessin(exe, d)], capture_output=True,
                           text=True)
    if r.returncode != 0 or r.stderr.strip():
        fail("ogrinfo status %d: %s" % (r.returncode, r.stderr))
    txt = r.stdout
    if "using driver `DXF'" not in txt or "Layer name: entities" not in txt:
        fail("driver or layer", txt)
    points, textes, lignes = {}, {}, []
    for bloc in txt.split("OGRFeature(entities):")[1:]:
        calque = re.search(r"^\s*Layer \(String\) = (.*)$", bloc, re.M).group(1)
        texte = re.search(r"^\s*Text \(String\) = (.*)$", bloc, re.M)
        geom = re.search(r"^\s*(POINT|LINESTRING)( Z)? \((.*)\)$", bloc, re.M)
        coords = [tuple(float(v) for v in c.split()) for c in geom.group(3).split(",")]
        coords = [c + (0.0,) * (3 - len(c)) for c in coords]  # a 2D entity: in the plane z 0
        if geom.group(1) == "LINESTRING":
            lignes.append((coords[0], coords[1], calque))
        elif texte:
            textes[texte.group(1)] = (calque,) + coords[0]
        else:
            points[len(points)] = (calque,) + coords[0]
    # A POINT feature carries no name: the names come from the TEXT features, in order.
    noms = list(textes)
    points = {noms[i]: p for i, p in points.items()}
    # ogrinfo prints 15 significant digits.
    verifie(points, textes, lignes, lambda e, g: g == float("%.15g" % e))
    print("ok: %d points, %d names, %d lines" % (len(points), len(textes), len(lignes)))


def python_ezdxf():
    """An interpreter that has ezdxf: this one, or the one that runs the ezdxf command."""
    try:
        import ezdxf  # noqa: F401
        return sys.executable
    except ImportError:
        pass
    prog = shutil.which("ezdxf")
    if prog:
        with open(prog, "rb") as f:
            l = f.readline()
        if l.startswith(b"#!"):
            py = l[2:].decode().split()[0]
            if os.path.exists(py) and os.path.realpath(py) != os.path.realpath(sys.executable):
                return py
    return None


@row
def dxf_ezdxf(exe):
    """ezdxf loads the drawing as release 12, its audit finds nothing to report or fix,
    and every coordinate, the extents and the names read back to the bit."""
    py = python_ezdxf()
    if not py:
        skip("no ezdxf (python3-ezdxf)")
    if py != sys.executable:  # read by the interpreter that has ezdxf
        os.execv(py, [py, os.path.abspath(__file__), exe, "dxf_ezdxf"])
    import ezdxf
    with tempfile.TemporaryDirectory() as d:
        doc = ezdxf.readfile(dessin(exe, d))
    if doc.dxfversion != "AC1009":
        fail("version %s" % doc.dxfversion)
    audit = doc.audit()
    if audit.has_errors or audit.has_fixes:
        fail("audit: %s %s" % ([str(e) for e in audit.errors], [str(e) for e in audit.fixes]))
    calques = {l.dxf.name for l in doc.layers}
    if not {"POINTS", "CALCULES", "NOMS", "OBSERVATIONS"} <= calques:
        fail("layers %s" % calques)
    points, textes, lignes = {}, {}, []
    msp = list(doc.modelspace())
    for i, e in enumerate(msp):
        t = e.dxftype()
        if t == "POINT":
            nom = msp[i + 1].dxf.text  # its name follows it
            points[nom] = (e.dxf.layer,) + tuple(e.dxf.location)
        elif t == "TEXT":
            textes[e.dxf.text] = (e.dxf.layer,) + tuple(e.dxf.insert)
        elif t == "LINE":
            lignes.append((tuple(e.dxf.start), tuple(e.dxf.end), e.dxf.layer))
        else:
            fail("entity %s" % t)
    verifie(points, textes, lignes, lambda e, g: g == e)
    # The extents: every point drawn, in height those given.
    cs = [p[1:] for p in points.values()]
    zs = [float(z) for n, x, y, z in CONNUS if z]
    bas = tuple(min(c[k] for c in cs) for k in range(2)) + (min(zs),)
    haut = tuple(max(c[k] for c in cs) for k in range(2)) + (max(zs),)
    if tuple(doc.header["$EXTMIN"]) != bas or tuple(doc.header["$EXTMAX"]) != haut:
        fail("extents %s %s, expected %s %s" % (doc.header["$EXTMIN"], doc.header["$EXTMAX"],
                                                 bas, haut))
    # A drawing of no point at all is still one that loads clean.
    with tempfile.TemporaryDirectory() as d:
        run(exe, ["X(A)=1", "ECRIREDXF(VIDE.DXF)", "TERMINER"], d)
        vide = ezdxf.readfile(os.path.join(d, "VIDE.DXF"))
    audit = vide.audit()
    if audit.has_errors or audit.has_fixes or len(vide.modelspace()):
        fail("empty drawing: %s" % [str(e) for e in audit.errors + audit.fixes])
    print("ok: %d points, %d names, %d lines" % (len(points), len(textes), len(lignes)))


@row
def csv_capacite(exe):
    """A CSV file of 1200 points: reading stops at the 1001st with its line number;
    nothing of the refused line is kept."""
    csv = b"NOM;X;Y\n" + b"".join(b"P%d;%d,5;0\n" % (i, i) for i in range(1200))
    with tempfile.TemporaryDirectory() as d:
        out = run(exe, ["LIRECSV(P.CSV)", "POINTS", "TERMINER"], d, {"P.CSV": csv})
    if b"# P.CSV, ligne 1002: table des points pleine (limite 1000 points), lecture arretee\n" \
            not in out:
        fail("message", out)
    xs = re.findall(rb"^X\((P\d+)\)=(.*)$", out, re.M)
    if xs != [(b"P%d" % i, b"%d.500000" % i) for i in range(1000)]:
        fail("points", out)


if __name__ == "__main__":
    if sys.argv[1] == "--liste":
        print(";".join(ROWS))
        sys.exit(0)
    ROWS[sys.argv[2]](os.path.abspath(sys.argv[1]))
