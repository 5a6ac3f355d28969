"""What the picture and window tests share: a private X server (Xvfb), tavelo
run on it with its console on pipes, the probe that looks at its window, and
the mapping worked out independently of the program."""
import math
import os
import pty
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

import lecture_png

SAUTE = 77  # ctest's "skipped"
LARGEUR, HAUTEUR = 544, 375
NOIR, BLANC = (0, 0, 0), (255, 255, 255)

# A small network: four known corners and their centre E, one unknown P (near
# 30, 40) measured from three corners. The centre of the known points is E.
CONNUS = {"A": (0.0, 0.0), "B": (100.0, 0.0), "C": (0.0, 100.0), "D": (100.0, 100.0),
          "E": (50.0, 50.0)}
RESEAU = [
    "X(A)=0", "Y(A)=0", "X(B)=100", "Y(B)=0", "X(C)=0", "Y(C)=100",
    "X(D)=100", "Y(D)=100", "X(E)=50", "Y(E)=50",
    "D(A,P)=50", "D(B,P)=80.622577", "D(C,P)=67.082039",
]


# Typed once the window is gone: one more known point F and an unknown Q near
# (150, 50), measured from D, B and F.
SUITE = ["X(F)=200", "Y(F)=0", "D(D,Q)=70.710678", "D(B,Q)=70.710678", "D(F,Q)=70.710678"]


def reseau50():
    """Eight known points on a circle, 50 unknown ones inside, each measured
    from four known points with exact distances."""
    connus = [(500 * math.cos(k * math.pi / 4), 500 * math.sin(k * math.pi / 4)) for k in range(8)]
    lignes = []
    for k, (x, y) in enumerate(connus):
        lignes += ["X(K%d)=%.6f" % (k, x), "Y(K%d)=%.6f" % (k, y)]
    for i in range(50):
        x, y = -300 + 85.0 * (i % 8), -280 + 95.0 * (i // 8)
        for k in (i % 8, (i + 2) % 8, (i + 5) % 8, (i + 7) % 8):
            kx, ky = connus[k]
            lignes.append("D(K%d,N%d)=%.6f" % (k, i, math.hypot(x - kx, y - ky)))
    return lignes


def mapping(points):
    """Centre, scale and the pixel of each point, as the plot maps them."""
    xs = [p[0] for p in points.values()]
    ys = [p[1] for p in points.values()]
    cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
    xspan, yspan = max(xs) - min(xs), max(ys) - min(ys)
    xscale = LARGEUR / xspan if xspan else float("inf")
    yscale = HAUTEUR / yspan if yspan else float("inf")
    echelle = 0.3 * (xscale if xscale <= yscale else yscale)

    def pixel(x, y):
        return (int(LARGEUR // 2 + (x - cx) * echelle), int(HAUTEUR // 2 - (y - cy) * echelle))

    return pixel


def saute(pourquoi):
    print("tavelo: window test skipped: " + pourquoi)
    sys.exit(SAUTE)


def echoue(pourquoi):
    print("FAIL: " + pourquoi)
    sys.exit(1)


class Xvfb:
    """A private X server on a free display number, gone when the test ends."""

    def __init__(self):
        if not shutil.which("Xvfb"):
            saute("no Xvfb (install the xvfb package)")
        r, w = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "800x600x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        num = b""
        fin = time.time() + 20
        while not num.endswith(b"\n") and time.time() < fin:
            octet = os.read(r, 1)
            if not octet:
                break
            num += octet
        os.close(r)
        if not num.strip():
            self.arrete()
            saute("Xvfb did not start")
        self.display = ":" + num.decode().strip()

    def arrete(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


class Tavelo:
    """tavelo on a display, its console on pipes, in a fresh directory."""

    def __init__(self, exe, display):
        """exe: the program, or a command that starts it (a list)."""
        self.dir = tempfile.mkdtemp(prefix="tavelo-fenetre-")
        env = dict(os.environ)
        if display:
            env["DISPLAY"] = display
        else:
            env.pop("DISPLAY", None)
        if isinstance(exe, list):
            # Started through a launcher (Wine, which would draw a console of its
            # own on a terminal): a pipe, each line sent before the next is read.
            self.proc = subprocess.Popen(exe, cwd=self.dir, env=env, stdin=subprocess.PIPE,
                                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            self.stdout = self.proc.stdout
        else:
            # Standard output on a terminal, so that each line comes as it is printed.
            maitre, esclave = pty.openpty()
            tty.setraw(esclave)
            self.proc = subprocess.Popen([exe], cwd=self.dir, env=env, stdin=subprocess.PIPE,
                                         stdout=esclave, stderr=subprocess.PIPE)
            os.close(esclave)
            self.stdout = os.fdopen(maitre, "rb")
        self.lignes = queue.Queue()
        self.sortie = []
        threading.Thread(target=self._lit, daemon=True).start()

    def _lit(self):
        try:
            for ligne in self.stdout:
                self.lignes.put(ligne.decode("latin-1"))
        except OSError:  # the terminal's other end is gone
            pass
        self.lignes.put(None)

    def tape(self, *lignes):
        for l in lignes:
            self.proc.stdin.write((l + "\n").encode())
        self.proc.stdin.flush()

    def attend(self, debut, delai=20):
        """Reads the output until a line that starts with debut; returns it."""
        fin = time.time() + delai
        while time.time() < fin:
            try:
                l = self.lignes.get(timeout=max(0.01, fin - time.time()))
            except queue.Empty:
                break
            if l is None:
                break
            self.sortie.append(l)
            if l.startswith(debut):
                return l
        echoue("no line beginning %r; output so far:\n%s" % (debut, "".join(self.sortie)))

    def synchro(self):
        """Every line typed so far has been carried out."""
        self.tape("EPS?")
        self.attend("EPS=")

    def termine(self, delai=20):
        """TERMINER, then the exit status, the rest of the output and stderr."""
        self.tape("TERMINER")
        self.proc.stdin.close()
        try:
            st = self.proc.wait(delai)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            echoue("tavelo did not end after TERMINER")
        while True:
            l = self.lignes.get(timeout=5)
            if l is None:
                break
            self.sortie.append(l)
        return st, self.proc.stderr.read().decode("latin-1")

    def fichier(self, nom):
        return os.path.join(self.dir, nom)

    def nettoie(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


class Sonde:
    """The probe program, on one display."""

    def __init__(self, exe, display):
        self.exe, self.env = exe, dict(os.environ, DISPLAY=display)

    def __call__(self, *args):
        return subprocess.run([self.exe] + [str(a) for a in args], env=self.env,
                              capture_output=True, text=True, timeout=60)

    def trouve(self, titre="tavelo", secondes=10):
        r = self("trouve", titre, secondes)
        return int(r.stdout) if r.returncode == 0 else None

    def image(self, fenetre, dossier):
        chemin = os.path.join(dossier, "ecran.ppm")
        if self("image", fenetre, chemin).returncode != 0:
            return None
        return lecture_png.lire_ppm(chemin)


def attend_image(sonde, fenetre, dossier, attendue, delai=10):
    """Takes the window's pixels until they are attendue (rows of RGB); returns
    the last ones taken."""
    fin = time.time() + delai
    im = None
    while time.time() < fin:
        im = sonde.image(fenetre, dossier)
        if im and im[2] == attendue:
            return im
        time.sleep(0.05)
    return im


def differences(a, b):
    return sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) if pa != pb)


def boite_de_nom(rows, x, y, w=40, h=16):
    """Black pixels of the box where a name drawn at (x, y) lies, the point's
    own pixel apart."""
    return sum(1 for yy in range(y, min(y + h, HAUTEUR)) for xx in range(x, min(x + w, LARGEUR))
               if (xx, yy) != (x, y) and rows[yy][xx] != BLANC)


def resout(t, lignes=RESEAU, nom="P"):
    """Types a network and RESOUDRE; returns the solved point."""
    t.tape(*lignes)
    t.tape("RESOUDRE")
    x = float(re.match(r"X\(%s\)=(\S+)" % nom, t.attend("X(%s)=" % nom)).group(1))
    y = float(re.match(r"Y\(%s\)=(\S+)" % nom, t.attend("Y(%s)=" % nom)).group(1))
    t.synchro()
    return x, y


def png(t, nom="DESSIN.PNG"):
    t.tape("ECRIREDESSIN(%s)" % nom.lower())
    t.synchro()
    chemin = t.fichier(nom)
    if not os.path.exists(chemin):
        echoue("ECRIREDESSIN wrote no %s" % nom)
    return lecture_png.lire(chemin)


def verifie_points(rows, p):
    pixel = mapping(CONNUS)
    if pixel(*CONNUS["E"]) != (272, 187):
        echoue("the test's own mapping is wrong")
    for nom, (x, y) in CONNUS.items():
        px, py = pixel(x, y)
        if rows[py][px] != NOIR:
            echoue("known point %s: pixel (%d, %d) is %r, not black" %
                        (nom, px, py, rows[py][px]))
        if boite_de_nom(rows, px, py) < 8:
            echoue("no name drawn at the right of and below %s (%d, %d)" % (nom, px, py))
    for nom in "BD":  # nothing drawn to the left of the right-hand corners
        px, py = pixel(*CONNUS[nom])
        if boite_de_nom(rows, px - 41, py) > 0:
            echoue("ink at the left of %s: the name is not drawn from its corner" % nom)
    px, py = pixel(*p)
    if rows[py][px] != NOIR or boite_de_nom(rows, px, py) < 4:
        echoue("the solved point P at (%d, %d) is not drawn with its name" % (px, py))
