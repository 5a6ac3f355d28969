#!/usr/bin/env python3
"""The Windows plot window, run by Wine under a private X server.

  fenetre_test.py TAVELO.EXE XSONDE CAS

CAS is one of:
  montre    a solved network: the window, titled "Windows App", has a client
            area of 544 x 375 that shows exactly the pixels of the PNG that
            ECRIREDESSIN wrote (points, trail and names)
  recouvre  the same pixels again after the window was covered and uncovered,
            after it was hidden and shown again, and after it was shrunk and
            given its size again (which Wine repaints through WM_PAINT only)
  ferme     closed (WM_CLOSE): the window goes, the commands typed afterwards
            run and draw, and TERMINER ends the program with status 0
Exits 77 (skipped) when there is no Xvfb or no Wine.
"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "graphw"))
import banc  # noqa: E402

TITRE = "Windows App"


def ouvre(x, exe, sonde):
    t = banc.Tavelo(["wine", exe], x.display)
    fen = sonde.trouve(TITRE, 30)
    if fen is None:
        t.nettoie()
        banc.echoue("no viewable window titled %r" % TITRE)
    return t, fen


def montre_le_dessin(t, fen, sonde, p, quand, delai=10):
    w, h, rows = banc.png(t)
    if (w, h) != (banc.LARGEUR, banc.HAUTEUR):
        banc.echoue("PNG is %dx%d, not 544x375" % (w, h))
    banc.verifie_points(rows, p)
    im = banc.attend_image(sonde, fen, t.dir, rows, delai=delai)
    if im is None or (im[0], im[1]) != (w, h):
        banc.echoue("%s: the client area is not 544x375: %r" % (quand, im and im[:2]))
    if im[2] != rows:
        banc.echoue("%s: window and PNG differ in %d pixels" %
                    (quand, banc.differences(im[2], rows)))


def montre(x, exe, sonde):
    t, fen = ouvre(x, exe, sonde)
    try:
        p = banc.resout(t)
        montre_le_dessin(t, fen, sonde, p, "after RESOUDRE")
        st, err = t.termine()
        if st != 0 or err:
            banc.echoue("exit status %d, stderr %r" % (st, err))
    finally:
        t.nettoie()


def recouvre(x, exe, sonde):
    t, fen = ouvre(x, exe, sonde)
    try:
        p = banc.resout(t)
        montre_le_dessin(t, fen, sonde, p, "after RESOUDRE")
        for geste in ("couvre", "cache", "retaille"):
            sonde(geste, fen, 300)
            montre_le_dessin(t, fen, sonde, p, "after " + geste, delai=5)
        st, err = t.termine()
        if st != 0 or err:
            banc.echoue("exit status %d, stderr %r" % (st, err))
    finally:
        t.nettoie()


def ferme(x, exe, sonde):
    t, fen = ouvre(x, exe, sonde)
    try:
        p = banc.resout(t)
        avant = len(t.sortie)
        if sonde("ferme", fen).returncode != 0:
            banc.echoue("could not close the window")
        fin = time.time() + 10
        while sonde("trouve", TITRE, 0).returncode == 0 and time.time() < fin:
            time.sleep(0.05)
        if sonde("trouve", TITRE, 0).returncode == 0:
            banc.echoue("the window is still there after it was closed")
        t.synchro()
        if any(not l.startswith("EPS=") for l in t.sortie[avant:]):
            banc.echoue("closing the window printed %r" % t.sortie[avant:])
        q = banc.resout(t, banc.SUITE, "Q")
        connus = dict(banc.CONNUS, P=p, F=(200.0, 0.0))
        qx, qy = banc.mapping(connus)(*q)
        _, _, rows = banc.png(t, "APRES.PNG")
        if rows[qy][qx] != banc.NOIR:
            banc.echoue("Q, solved after the window was closed, is not in the picture")
        st, err = t.termine()
        if st != 0:
            banc.echoue("exit status %d after TERMINER, not 0" % st)
        if err:
            banc.echoue("something was said on stderr: %r" % err)
    finally:
        t.nettoie()


def arrete_wine():
    """Ends the prefix's Wine server and waits until it is gone: a program started
    while it is going would go with it."""
    subprocess.run(["wineserver", "-k"], capture_output=True, timeout=60)
    subprocess.run(["wineserver", "-w"], capture_output=True, timeout=60)


def main():
    exe, sonde_exe, cas = sys.argv[1:4]
    if not shutil.which("wine"):
        banc.saute("no Wine")
    # The prefix's Wine server and desktop process start anew, on this display:
    # one left by programs run without a display would make no windows.
    arrete_wine()
    x = banc.Xvfb()
    try:
        {"montre": montre, "recouvre": recouvre, "ferme": ferme}[cas](
            x, exe, banc.Sonde(sonde_exe, x.display))
    finally:
        arrete_wine()
        x.arrete()
    print("ok")


if __name__ == "__main__":
    main()
