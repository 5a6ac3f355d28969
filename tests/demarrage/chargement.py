#!/usr/bin/env python3
"""What a session loads: the window, font and picture libraries only when a
window is shown or a picture drawn with names is read, the line editor only at
a terminal; and without its modules the program still runs, as one built
without them. Each process is run under the dynamic loader's LD_DEBUG=libs,
which names every shared object that it initialises, dlopen's included.

  chargement.py TAVELO EDITION CASE [libedit]
"""
import os
import pty
import select
import shutil
import subprocess
import sys
import tempfile
import termios
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "graphw"))
import banc  # noqa: E402
import lecture_png  # noqa: E402

# Libraries of the window, the fonts, the picture and the line editor, and the
# program's own modules that bring them.
LOURDES = ["libX11.so", "libxcb.so", "libcairo.so", "libpixman-1.so", "libfontconfig.so",
           "libfreetype.so", "libpng16.so", "libedit.so", "tavelo-x11.so", "tavelo-libedit.so"]
FENETRE = ["tavelo-x11.so", "libX11.so", "libcairo.so"]
EDITION = ["tavelo-libedit.so", "libedit.so"]
# The network of the picture tests and RESOUDRE, which draws the known points' names.
SESSION = banc.RESEAU + ["RESOUDRE"]


def environnement(dossier, display=None):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "LD_DEBUG")}
    if display:
        env["DISPLAY"] = display
    env.update(LD_DEBUG="libs", LD_DEBUG_OUTPUT=os.path.join(dossier, "ld"), HOME=dossier)
    return env


def charges(dossier):
    """Base names of the shared objects that the process initialised."""
    noms = set()
    for f in os.listdir(dossier):
        if f.startswith("ld."):
            with open(os.path.join(dossier, f), errors="replace") as d:
                for ligne in d:
                    if "calling init:" in ligne:
                        noms.add(os.path.basename(ligne.split("calling init:", 1)[1].strip()))
    if not any(n.startswith("libc.so") for n in noms):
        banc.echoue("LD_DEBUG reported nothing: cannot tell what was loaded")
    return noms


def parmi(noms, liste):
    return sorted(n for n in noms if any(n.startswith(l) for l in liste))


def tuyau(exe, lignes, dossier, display=None):
    """The program on pipes in dossier, fed lines and TERMINER: its output."""
    r = subprocess.run([exe], input="".join(l + "\n" for l in lignes + ["TERMINER"]).encode(),
                       capture_output=True, cwd=dossier, env=environnement(dossier, display),
                       timeout=60)
    if r.returncode != 0:
        banc.echoue("exit status %d, stderr %r" % (r.returncode, r.stderr))
    return r.stdout


def sans_rien(exe, ed, dossier):
    """On pipes, no display, names drawn and never shown: nothing heavy loaded."""
    tuyau(exe, SESSION, dossier)
    lues = parmi(charges(dossier), LOURDES)
    if lues:
        banc.echoue("a session on pipes without a display loaded %s" % ", ".join(lues))


def dessin(exe, ed, dossier):
    """ECRIREDESSIN loads the renderer then, and the names are in the picture."""
    tuyau(exe, SESSION + ["ECRIREDESSIN(dessin.png)"], dossier)
    noms = charges(dossier)
    if "tavelo-x11.so" not in noms or not parmi(noms, ["libcairo.so"]):
        banc.echoue("ECRIREDESSIN did not load the renderer: %s" % ", ".join(sorted(noms)))
    if parmi(noms, EDITION):
        banc.echoue("the line editor was loaded on pipes")
    w, h, rows = lecture_png.lire(os.path.join(dossier, "DESSIN.PNG"))
    if (w, h) != (banc.LARGEUR, banc.HAUTEUR):
        banc.echoue("PNG is %dx%d" % (w, h))
    banc.verifie_points(rows, (30.0, 40.0))


def sans_modules(exe, ed, dossier):
    """The program alone in a folder: it runs as if built without its modules."""
    seul = os.path.join(dossier, "seul")
    os.mkdir(seul)
    shutil.copy(exe, seul)
    sortie = tuyau(os.path.join(seul, os.path.basename(exe)),
                   SESSION + ["ECRIREDESSIN(dessin.png)"], dossier)
    attendu = b"# Le dessin ne peut pas etre enregistre: tavelo est construit sans Cairo\n"
    if attendu not in sortie:
        banc.echoue("without its modules ECRIREDESSIN said:\n%s" % sortie.decode("latin-1"))
    if os.path.exists(os.path.join(dossier, "DESSIN.PNG")):
        banc.echoue("a picture was written without the renderer")
    if parmi(charges(dossier), LOURDES):
        banc.echoue("libraries loaded without the modules")


def fenetre(exe, ed, dossier):
    """With a display the window opens at start-up, through its module."""
    x = banc.Xvfb()
    try:
        tuyau(exe, [], dossier, x.display)
    finally:
        x.arrete()
    noms = charges(dossier)
    manquent = [l for l in FENETRE if not parmi(noms, [l])]
    if manquent:
        banc.echoue("with a display, not loaded: %s" % ", ".join(manquent))
    if parmi(noms, EDITION):
        banc.echoue("the line editor was loaded on pipes")


def terminal(exe, ed, dossier, avec_libedit):
    """At a terminal, without a display: the line editor, and nothing of the window."""
    if not avec_libedit:
        print("skipped: built without libedit")
        sys.exit(banc.SAUTE)
    maitre, esclave = pty.openpty()
    p = subprocess.Popen([exe], stdin=esclave, stdout=esclave, stderr=esclave, cwd=dossier,
                         env=dict(environnement(dossier), TERM="dumb"))
    os.close(esclave)
    sortie, fin = b"", time.time() + 30
    envoye = False
    while p.poll() is None and time.time() < fin:
        if select.select([maitre], [], [], 0.1)[0]:
            try:
                sortie += os.read(maitre, 4096)
            except OSError:
                break
        # A key typed before the line editor reads the keyboard would be
        # echoed by the terminal and dropped when the editor takes it over:
        # the line goes once the terminal has left canonical mode.
        if not envoye and b"aide" in sortie and not termios.tcgetattr(maitre)[3] & termios.ICANON:
            os.write(maitre, b"TERMINER\r")
            envoye = True
    # The terminal closes as the program ends: it may still be ending.
    try:
        p.wait(timeout=max(fin - time.time(), 1))
    except subprocess.TimeoutExpired:
        p.kill()
        banc.echoue("no end at the terminal; it showed %r" % sortie)
    os.close(maitre)
    noms = charges(dossier)
    if [l for l in EDITION if not parmi(noms, [l])]:
        banc.echoue("at a terminal the line editor was not loaded: %s" % ", ".join(sorted(noms)))
    lues = parmi(noms, [l for l in LOURDES if l not in EDITION])
    if lues:
        banc.echoue("at a terminal without a display, loaded %s" % ", ".join(lues))


def main():
    exe, ed, cas = sys.argv[1], sys.argv[2], sys.argv[3]
    avec_libedit = "libedit" in sys.argv[4:]
    dossier = tempfile.mkdtemp(prefix="tavelo-chargement-")
    try:
        if cas == "terminal":
            terminal(exe, ed, dossier, avec_libedit)
        else:
            {"sans_rien": sans_rien, "dessin": dessin, "sans_modules": sans_modules,
             "fenetre": fenetre}[cas](exe, ed, dossier)
    finally:
        shutil.rmtree(dossier, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
