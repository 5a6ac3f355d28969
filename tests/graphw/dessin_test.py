#!/usr/bin/env python3
"""The picture without a window: with DISPLAY unset or naming a display that
does not answer, tavelo says nothing of it, and ECRIREDESSIN still writes the
whole picture; a file that cannot be written gets the usual report.

  dessin_test.py TAVELO
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import banc  # noqa: E402


def une_fois(exe, display):
    t = banc.Tavelo(exe, display)
    try:
        p = banc.resout(t)
        w, h, rows = banc.png(t)
        if (w, h) != (banc.LARGEUR, banc.HAUTEUR):
            banc.echoue("PNG is %dx%d, not 544x375" % (w, h))
        banc.verifie_points(rows, p)
        t.tape("ecriredessin(absent/x.png)")
        st, err = t.termine()
        if st != 0:
            banc.echoue("exit status %d" % st)
        if err != "ABSENT/X.PNG: No such file or directory\n":
            banc.echoue("stderr %r" % err)
        return "".join(t.sortie)
    finally:
        t.nettoie()


def main():
    exe = sys.argv[1]
    sans = une_fois(exe, None)
    injoignable = une_fois(exe, ":9999")
    if sans != injoignable:
        banc.echoue("an unreachable display changed the output:\n%s\n---\n%s" % (sans, injoignable))
    if "DISPLAY" in sans.upper() or "FENETRE" in sans.upper():
        banc.echoue("something was said about the display:\n" + sans)
    print("ok")


if __name__ == "__main__":
    main()
