#!/usr/bin/env python3
"""The plot window under a private X server.

  fenetre_test.py TAVELO XSONDE CAS

CAS is one of:
  montre    a solved network: the window shows the known points where the
            mapping puts them, and exactly the pixels of the PNG that
            ECRIREDESSIN wrote
  recouvre  the picture comes back after the window was covered, and after it
            was unmapped and mapped again
  ferme     closed through WM_DELETE_WINDOW: the window goes, the commands typed
            afterwards run, the exit status is the usual one
  perte     the X server goes away while a resolution draws: it runs to its
            end, and so do the commands typed afterwards
Exits 77 (skipped) when there is no Xvfb.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import banc  # noqa: E402


def ouvre(x, exe, sonde):
    t = banc.Tavelo(exe, x.display)
    fen = sonde.trouve()
    if fen is None:
        banc.echoue("no viewable window titled tavelo")
    return t, fen


def montre(x, exe, sonde):
    t, fen = ouvre(x, exe, sonde)
    try:
        p = banc.resout(t)
        w, h, rows = banc.png(t)
        if (w, h) != (banc.LARGEUR, banc.HAUTEUR):
            banc.echoue("PNG is %dx%d, not 544x375" % (w, h))
        banc.verifie_points(rows, p)
        # The window shows the picture as soon as the command has ended.
        im = banc.attend_image(sonde, fen, t.dir, rows, delai=2)
        if im is None or (im[0], im[1]) != (w, h):
            banc.echoue("the window is not 544x375: %r" % (im and im[:2],))
        if im[2] != rows:
            banc.echoue("window and PNG differ in %d pixels" % banc.differences(im[2], rows))
        banc.verifie_points(im[2], p)
        st, err = t.termine()
        if st != 0 or err:
            banc.echoue("exit status %d, stderr %r" % (st, err))
    finally:
        t.nettoie()


def recouvre(x, exe, sonde):
    t, fen = ouvre(x, exe, sonde)
    try:
        banc.resout(t)
        _, _, rows = banc.png(t)
        if banc.attend_image(sonde, fen, t.dir, rows)[2] != rows:
            banc.echoue("the window does not show the picture")
        for geste in ("couvre", "cache"):
            # While covered, the window's area shows the other window.
            if geste == "couvre":
                sonde("couvre", fen, 300)
            else:
                sonde("cache", fen, 300)
            im = banc.attend_image(sonde, fen, t.dir, rows, delai=5)
            if im is None or im[2] != rows:
                banc.echoue("after %s the window lacks %d pixels of the picture" %
                            (geste, banc.differences(im[2], rows) if im else -1))
        st, err = t.termine()
        if st != 0 or err:
            banc.echoue("exit status %d, stderr %r" % (st, err))
    finally:
        t.nettoie()


def apres_la_fin_de_la_fenetre(t, p):
    """The commands typed once the window is gone run as usual, and the picture
    still gets what they draw."""
    q = banc.resout(t, banc.SUITE, "Q")
    connus = dict(banc.CONNUS, P=p, F=(200.0, 0.0))
    qx, qy = banc.mapping(connus)(*q)
    _, _, rows = banc.png(t, "APRES.PNG")
    if rows[qy][qx] != banc.NOIR or banc.boite_de_nom(rows, qx, qy) < 4:
        banc.echoue("Q, solved after the window's end, is not in the picture at (%d, %d)" %
                    (qx, qy))
    st, err = t.termine()
    if st != 0:
        banc.echoue("exit status %d after TERMINER, not 0" % st)
    if err:
        banc.echoue("something was said on stderr: %r" % err)


def ferme(x, exe, sonde):
    t, fen = ouvre(x, exe, sonde)
    try:
        p = banc.resout(t)
        avant = len(t.sortie)
        if sonde("ferme", fen).returncode != 0:
            banc.echoue("could not send WM_DELETE_WINDOW")
        fin = time.time() + 10
        while sonde("existe", fen).returncode == 0 and time.time() < fin:
            time.sleep(0.05)
        if sonde("existe", fen).returncode == 0:
            banc.echoue("the window is still there after WM_DELETE_WINDOW")
        t.synchro()
        if any(not l.startswith("EPS=") for l in t.sortie[avant:]):
            banc.echoue("closing the window printed %r" % t.sortie[avant:])
        apres_la_fin_de_la_fenetre(t, p)
    finally:
        t.nettoie()


def perte(x, exe, sonde):
    t, fen = ouvre(x, exe, sonde)
    try:
        banc.resout(t)
        # The display goes, with the connection to it, while a longer
        # resolution is drawing its estimates.
        t.tape(*banc.reseau50())
        t.tape("RESOUDRE")
        time.sleep(0.2)
        x.arrete()
        t.attend("X(N49)=", delai=120)
        t.synchro()
        w, h, _ = banc.png(t, "APRES.PNG")
        if (w, h) != (banc.LARGEUR, banc.HAUTEUR):
            banc.echoue("PNG after the display's end is %dx%d" % (w, h))
        st, err = t.termine()
        if st != 0:
            banc.echoue("exit status %d after TERMINER, not 0" % st)
        if err:
            banc.echoue("something was said on stderr: %r" % err)
    finally:
        t.nettoie()


def main():
    exe, sonde_exe, cas = sys.argv[1:4]
    x = banc.Xvfb()
    try:
        {"montre": montre, "recouvre": recouvre, "ferme": ferme, "perte": perte}[cas](
            x, exe, banc.Sonde(sonde_exe, x.display))
    finally:
        x.arrete()
    print("ok")


if __name__ == "__main__":
    main()
