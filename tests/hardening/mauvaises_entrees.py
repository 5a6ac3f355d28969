#!/usr/bin/env python3
"""Hostile input, one row per test: whatever is typed or read, tavelo neither
crashes nor hangs, refuses what it cannot do soundly with a "# " line, and
never half applies a command. Each row checks the program's own lines (the
refusals) and the tables afterwards through POINTS and DONNEES.
Usage: mauvaises_entrees.py EXECUTABLE EDITION ROW | --liste"""
import math
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import run_case  # noqa: E402  the launcher and the reports' comparison

ROWS = {}


def row(f):
    ROWS[f.__name__] = f
    return f


def run(exe, lignes, fichiers=None, dossiers=()):
    with tempfile.TemporaryDirectory() as d:
        def prepare():
            for nom, texte in (fichiers or {}).items():
                with open(os.path.join(d, nom), "wb") as f:
                    f.write(texte)
            for nom in dossiers:
                os.makedirs(os.path.join(d, nom), exist_ok=True)
        data = lignes if isinstance(lignes, bytes) else "".join(l + "\n" for l in lignes).encode()
        r = run_case.lance(exe, prepare, input=data, cwd=d, timeout=300,
                           env=dict(os.environ, DISPLAY=""))
        return r.returncode, r.stdout, r.stderr, sorted(os.listdir(d))


def check(cond, msg, out=b""):
    if not cond:
        raise SystemExit("FAIL: %s\n%s" % (msg, out[-3000:].decode("latin-1")))


def sans_rapport(err):
    check(b"Sanitizer" not in err and b"runtime error" not in err, "sanitizer report", err)


def lignes_de(out, motif):
    return [l for l in out.decode("latin-1").splitlines() if re.match(motif, l)]


@row
def ligne_enorme(exe, ed):
    """A line of a million characters, then an ordinary line: refused, the next one runs."""
    limite = 299 if ed == "tavelo-ancien" else 999
    rc, out, err, _ = run(exe, ["X(A)=" + "9" * 1000000, "X(A)=1", "X(A)?", "TERMINER"])
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    check(out.endswith(b"# Ligne trop longue (limite %d caracteres): ligne refusee\nX(A)=1.000000\n"
                       % limite), "outcome", out)


@row
def octets_nul_ff(exe, ed):
    """NUL and 0xFF at the console and in both survey files: the console line is
    cut at the NUL, the file lines holding one are skipped with their number."""
    can = b"entete\n A 1 2 3\n B\x00 4 5 6\n \xff 7 8 9\n"
    obs = b" S R \x00V -999 10 100\n S R V -999 10 100\n"
    rc, out, err, _ = run(exe, [b"X(P)=5\x00Y(P)=6", b"\xff\xfe", b"LIRECAN(CAN.TXT)",
                                b"LIREOBS(OBS.TXT)", b"POINTS", b"DONNEES", b"TERMINER"]
                          if False else b"X(P)=5\x00Y(P)=6\n\xff\xfe=1\nLIRECAN(CAN.TXT)\n"
                          b"LIREOBS(OBS.TXT)\nPOINTS\nDONNEES\nTERMINER\n",
                          {"CAN.TXT": can, "OBS.TXT": obs})
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    check(b"# CAN.TXT, ligne 3: un nom et trois nombres attendus, ligne ignoree\n" in out,
          "NUL line of the point list", out)
    check(b"# OBS.TXT, ligne 1: trois noms et trois nombres attendus, ligne ignoree\n" in out,
          "NUL line of the observation file", out)
    # POINTS: P's x alone, A, then the 0xFF-named point is an ordinary name.
    check(b"X(P)=5.000000\nX(A)=1.000000\nY(A)=2.000000\nZ(A)=3.000000\n"
          b"X(\xff)=7.000000\nY(\xff)=8.000000\nZ(\xff)=9.000000\n" in out, "points", out)
    check(lignes_de(out, r"D\(") == ["D(S,V)=10.000000~0.002200"], "observations", out)


def points_tableau(out):
    return lignes_de(out, r"X\(P\d+\)=")


@row
def points_1200_commandes(exe, ed):
    """1200 coordinates typed: the first 1000 points are made, each further
    line is refused whole."""
    lignes = ["X(P%d)=%d" % (i, i) for i in range(1200)] + ["POINTS", "TERMINER"]
    rc, out, err, _ = run(exe, lignes)
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    check(out.count(b"# Table des points pleine (limite 1000 points): commande refusee\n") == 200,
          "200 refusals", out)
    check(points_tableau(out) == ["X(P%d)=%d.000000" % (i, i) for i in range(1000)], "POINTS", out)


@row
def observations_400_commandes(exe, ed):
    """400 distances typed: 300 stored, each further one refused, and its new
    point name not made either."""
    lignes = ["D(A,P%d)=%d" % (i, i + 1) for i in range(400)] + ["DONNEES", "X(P399)?", "TERMINER"]
    rc, out, err, _ = run(exe, lignes)
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    check(out.count(b"# Table des observations pleine (limite 300 observations): commande refusee\n")
          == 100, "100 refusals", out)
    attendu = ["D(A,P%d)=%d.000000~0.000000" % (i, i + 1) for i in range(300)]
    check(lignes_de(out, r"D\(") == attendu, "DONNEES", out)


@row
def points_1200_lirecan(exe, ed):
    """A point list of 1200 points: reading stops at the 1001st with its line number."""
    can = b"entete\n" + b"".join(b" P%d %d 0 0\n" % (i, i) for i in range(1200))
    rc, out, err, _ = run(exe, ["LIRECAN(CAN.TXT)", "POINTS", "TERMINER"], {"CAN.TXT": can})
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    check(b"# CAN.TXT, ligne 1002: table des points pleine (limite 1000 points), lecture arretee\n"
          in out, "message", out)
    check(points_tableau(out) == ["X(P%d)=%d.000000" % (i, i) for i in range(1000)], "POINTS", out)


@row
def observations_400_lireobs(exe, ed):
    """An observation file of 400 distances: 300 stored, reading stops at line 301."""
    obs = b"".join(b" S R P%d -999 %d 100\n" % (i, i + 1) for i in range(400))
    rc, out, err, _ = run(exe, ["SIGMAD=1", "SIGMAD1=0", "LIREOBS(OBS.TXT)", "DONNEES", "TERMINER"],
                          {"OBS.TXT": obs})
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    check(b"# OBS.TXT, ligne 301: table des observations pleine (limite 300 observations), "
          b"lecture arretee\n" in out, "message", out)
    attendu = ["D(S,P%d)=%d.000000~1.000000" % (i, i + 1) for i in range(300)]
    check(lignes_de(out, r"D\(") == attendu, "DONNEES", out)


@row
def creation_par_calcul(exe, ed):
    """999 points in the table: CALCULER of two new names and CSIP of five are
    refused and make nothing; one more point then still fits, a second not."""
    lignes = ["X(A)=0", "Y(A)=0"] + ["D(A,P%d)=1" % i for i in range(1, 299)]
    lignes += ["X(Q%d)=1" % i for i in range(999 - 299)]
    lignes += ["CALCULER(N1,N2)"]
    if ed != "tavelo-ancien":
        lignes += ["CSIP(1000,1004)"]
    lignes += ["X(Z1)=5", "X(Z2)=5", "TERMINER"]
    rc, out, err, _ = run(exe, lignes)
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    plein = b"# Table des points pleine (limite 1000 points): commande refusee\n"
    n = 2 if ed == "tavelo-ancien" else 3
    check(out.endswith(plein * n) and out.count(plein) == n, "refusals", out)


def noms_commandes(exe):
    # Every name the dispatcher knows, taken from the help's neighbours: the
    # list is kept here so that a new command is noticed.
    return ("H CL COEF EPS TX PAIRES SIGMAD SIGMAD1 SIGMAANGLE ESTOP ECARTSTOP DEPLINIT VARSIM "
            "ECHELLE VITESSEDG ALGO X Y Z D DILZ ANGLE ANGLE1 G V0NP V0 V0C ALIGN CHEMIN "
            "CALCULER CSPI CSIP1 CSIP LIRE ECRIRE LIRECAN LIREOBS ECRIRECAN ECRIREOBS "
            "ECRIREDESSIN ECRIREDXF LIRECSV ECRIRECSV").split()


@row
def trop_peu_arguments(exe, ed):
    """Every command with no argument or one, in every form: no crash, and the
    points and observations are as before, but for X()=1 and the like, which
    give the empty name its coordinates (the empty text is a name), and Z(A)
    without a value, which sets it to 0 (the number of an empty text)."""
    debut = ["X(A)=0", "Y(A)=0", "X(B)=100", "Y(B)=0", "D(A,B)=100~0.5"]
    lignes = list(debut)
    for nom in noms_commandes(exe):
        if nom in ("ALGO", "ECHELLE"):  # settings: any value is theirs to take
            continue
        for forme in ("%s", "%s()", "%s=1", "%s?", "%s()=1~2", "%s(A)", "%s(A)=1", "%s(A)?"):
            l = forme % nom
            if nom in ("X", "Y", "Z") and "(A)" in l and "=1" in l:
                continue  # a coordinate of A, rightly set
            if nom.startswith(("LIRE", "ECRIRE")) and "(A)" in l:
                continue  # a file A, rightly written and read
            lignes.append(l)
    lignes += ["POINTS", "DONNEES", "TERMINER"]
    rc, out, err, fichiers = run(exe, lignes)
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    check(out.endswith(b"X(A)=0.000000\nY(A)=0.000000\nZ(A)=0.000000\n"
                       b"X(B)=100.000000\nY(B)=0.000000\n"
                       b"X()=1.000000\nY()=1.000000\nZ()=1.000000\n"
                       b"D(A,B)=100.000000~0.500000\n"), "tables changed", out)


@row
def nombres_extremes(exe, ed):
    """1e308, -1e308, 1e-320, INF and NAN in every number field, typed and in
    the files: the non-finite ones are refused, the finite ones stored; then
    every algorithm runs on what was stored and ends."""
    valeurs = ["1E308", "-1E308", "1E-320", "INF", "NAN", "-INF", "1E999"]
    non_finis = 4
    champs = ["X(P)=%s", "Y(Q)=%s", "Z(A)=%s", "D(A,P)=%s", "D(A,P)=1~%s", "DILZ(A,P,%s)=1",
              "DILZ(A,P,100)=%s", "ANGLE(A,B,P)=%s", "ANGLE(A,B,P)=1~%s", "G(A,P)=%s",
              "G(A,P)=1~%s"]
    reglages = ["ESTOP=%s", "SIGMAD=%s", "DEPLINIT=%s", "VITESSEDG=%s"]
    lignes = ["X(A)=0", "Y(A)=0", "X(B)=100", "Y(B)=0"]
    for v in valeurs:
        lignes += [c % v for c in champs + reglages]
        lignes += ["ESTOP=0.0001", "SIGMAD=0.002", "DEPLINIT=0", "VITESSEDG=0"]
    lignes += ["LIRECAN(CAN.TXT)", "LIREOBS(OBS.TXT)", "AUTEUR", "POINTS", "DONNEES", "AUTEUR"]
    for a in ("SIMULT", "2", "EXP", "DG", "PA", "29"):
        lignes += ["ALGO=" + a, "RESOUDRE", "CALCULER(P)", "RESIDUS"]
    lignes += ["V0(A,B,P)=1E308,-1E308", "CHEMIN(A,B,P,B)", "ALIGN(A,B,1E308,R,1E308,-1E308)",
               "CSIP(1E308,-1E308)", "TERMINER"]
    can = b"e\n" + b"".join(b" C%d %s 1 1\n" % (i, v.encode()) for i, v in enumerate(valeurs))
    obs = b"".join(b" A B P %s -999 100\n S R V -999 %s 100\n" % (v.encode(), v.encode())
                   for v in valeurs)
    rc, out, err, _ = run(exe, lignes, {"CAN.TXT": can, "OBS.TXT": obs})
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    tables = out.split(b"Auteur : ")[1]
    check(b"nan" not in tables and b"inf" not in tables, "a non-finite number stored", tables)
    check(out.count(b"coordonnee non finie, ligne ignoree\n") == non_finis, "point list", out)
    # The non-finite fields, and any distance whose reduction overflows.
    check(out.count(b"nombre non fini, ligne ignoree\n") >= 2 * non_finis, "observations", out)
    check(out.count(b"nombre non fini, reglage inchange\n") == len(reglages) * non_finis,
          "settings", out)
    if ed == "tavelo":  # the earlier edition has no DILZ and no G
        # DILZ's reduction of +-1E308 in either field overflows: refused too.
        check(out.count(b"# Nombre non fini: commande refusee\n") == len(champs) * non_finis + 4,
              "typed numbers: %d" % out.count(b"# Nombre non fini: commande refusee\n"))


@row
def ajuster_site_demesure(exe, ed):
    """AJUSTER on a site whose size overflows (a known point at 1e308), with a
    point that nothing places: it ends at once with a refusal, and the table
    is as typed."""
    lignes = ["X(B)=200", "Y(B)=1E308", "X(S)=0", "Y(S)=-10", "D(B,P)=5", "D(B,P)=5.01",
              "AJUSTER", "POINTS", "TERMINER"]
    rc, out, err, _ = run(exe, lignes)
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    attendu = ["X(B)=200.000000", "Y(B)=%f" % 1e308, "X(S)=0.000000", "Y(S)=-10.000000"]
    check(lignes_de(out, r"^[XYZ]\(") == attendu, "the table", out)
    if ed == "tavelo":
        check(len(lignes_de(out, r"^# Ajustement impossible")) == 1, "no refusal", out)


@row
def residus_valeurs_enormes(exe, ed):
    """RESIDUS with coordinates of 1e150: every digit of the computed value and
    the residual, and the flag, are on the line."""
    rc, out, err, _ = run(exe, ["X(A)=0", "Y(A)=0", "X(B)=1E150", "Y(B)=0", "D(A,B)=1",
                                "RESIDUS", "TERMINER"])
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    c = math.sqrt((1e150 - 0.0) * (1e150 - 0.0) + 0.0 * 0.0)
    attendu = "D(A,B)=1.000000~0.002020 obs. %f cal. res=%f TOL.DEP." % (c, c - 1.0)
    check(lignes_de(out, r"D\(A,B\)=") == [attendu], "the residual line", out)


@row
def fichiers_vides(exe, ed):
    """Empty files for LIRE, LIRECAN and LIREOBS: nothing read, nothing said."""
    vide = {"CMD.TXT": b"", "CAN.TXT": b"", "OBS.TXT": b""}
    rc, out, err, _ = run(exe, ["LIRE(CMD.TXT)", "LIRECAN(CAN.TXT)", "LIREOBS(OBS.TXT)", "POINTS",
                                "DONNEES", "AUTEUR", "TERMINER"], vide)
    sans_rapport(err)
    check(rc == 0 and err == b"", "status %d" % rc, out)
    check(out.split(b"\n\n", 1)[1].startswith(b"\nAuteur"), "something was read", out)


@row
def fichiers_une_ligne_enorme(exe, ed):
    """Files of one huge line, with and without a line end: the line is
    refused or skipped with its number, the next line is read."""
    enorme = b"X(A)=" + b"1" * 2000000
    limite = 299 if ed == "tavelo-ancien" else 999
    f = {"CMD.TXT": enorme + b"\nX(B)=2\n", "CMDS.TXT": enorme,
         "CAN.TXT": b"e\n" + enorme + b"\n C 1 2 3\n", "OBS.TXT": enorme + b"\n S R V 1 -999 -999\n"}
    rc, out, err, _ = run(exe, ["LIRE(CMD.TXT)", "LIRE(CMDS.TXT)", "LIRECAN(CAN.TXT)",
                                "LIREOBS(OBS.TXT)", "POINTS", "DONNEES", "TERMINER"], f)
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    trop = b"# Ligne trop longue (limite %d caracteres): ligne refusee\n" % limite
    check(out.count(trop) == 2, "command file lines", out)
    check(b"# CAN.TXT, ligne 2: ligne trop longue (limite 299 caracteres), ignoree\n" in out, "", out)
    check(b"# OBS.TXT, ligne 1: ligne trop longue (limite 299 caracteres), ignoree\n" in out, "", out)
    check(out.endswith(b"X(B)=2.000000\nX(C)=1.000000\nY(C)=2.000000\nZ(C)=3.000000\n"
                       b"ANGLE(R,S,V)=1.000000~0.003000\n"), "tables", out)


@row
def repertoire_comme_fichier(exe, ed):
    """A directory named where a file is expected: each command reports it as
    a file that cannot be opened, ECRIRE too (no journal is kept, and the user
    is told so), and changes nothing."""
    rc, out, err, fichiers = run(exe, ["X(A)=1", "LIRE(REP)", "ECRIRE(REP)", "LIRECAN(REP)",
                                       "LIREOBS(REP)", "ECRIRECAN(REP)", "ECRIREOBS(REP)", "POINTS",
                                       "TERMINER"], dossiers=["REP"])
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    check(err == b"REP: Is a directory\n" * 6, "reports %r" % err)
    check(out.endswith(b"X(A)=1.000000\n"), "tables", out)
    check(fichiers == ["REP"], "files left: %s" % fichiers)


@row
def sauver_dans_un_dossier(exe, ed):
    """SAUVER naming a folder: the system's reason on standard error, one line
    on standard output, nothing changed and nothing left beside it (the
    earlier edition has no SAUVER: its help text)."""
    rc, out, err, fichiers = run(exe, ["X(A)=1", "SAUVER(REP)", "POINTS", "TERMINER"],
                                 dossiers=["REP"])
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    check(fichiers == ["REP"], "files left: %s" % fichiers)
    if ed == "tavelo-ancien":
        check(b"Resolution de problemes" in out and err == b"", "help text", out)
        return
    check(err == b"REP: Is a directory\n", "reports %r" % err)
    check(out.endswith(b"# Releve non sauve: REP ne peut pas etre ecrit\nX(A)=1.000000\n"),
          "outcome", out)


@row
def lire_de_lui_meme(exe, ed):
    """A command file that reads itself is refused; the rest of it runs."""
    f = {"CMD.TXT": b"X(A)=1\nLIRE(CMD.TXT)\nX(A)?\n"}
    rc, out, err, _ = run(exe, ["LIRE(CMD.TXT)", "TERMINER"], f)
    sans_rapport(err)
    check(rc == 0, "status %d" % rc, out)
    check(out.endswith(b"# CMD.TXT est le fichier de commandes en cours de lecture: commande "
                       b"refusee\nX(A)=1.000000\n"), "outcome", out)


if __name__ == "__main__":
    if sys.argv[1] == "--liste":
        print(";".join(ROWS))
        sys.exit(0)
    ROWS[sys.argv[3]](os.path.abspath(sys.argv[1]), sys.argv[2])
    print("ok: %s" % sys.argv[3])
