#!/usr/bin/env python3
"""atan, sin and cos of the web build against the Linux build's: the web build runs
glibc's generic variant (WebAssembly has no fused multiply-add), so its fingerprints
must be those that the Linux build prints for its "sse2" variant, whatever variant
the Linux build itself picks on this processor; and says how many results differ
from that choice.

  trigo_web.py VERIF_TRIGO_LINUX VERIF_TRIGO_JS [N]
"""
import subprocess
import sys


def empreintes(cmd):
    lignes = subprocess.run(cmd, capture_output=True, check=True, text=True).stdout.split("\n")
    return {tuple(l.split()[:2]): l.split()[2] for l in lignes if l.strip()}


def main():
    n = sys.argv[3] if len(sys.argv) > 3 else "300000"
    linux = empreintes([sys.argv[1], n])
    web = empreintes(["node", sys.argv[2], n])
    faux = 0
    for (variante, sorte), h in sorted(web.items()):
        attendue = linux.get(("sse2", sorte))
        if attendue != h:
            print("different: web %s %s %s, Linux sse2 %s" % (variante, sorte, h, attendue))
            faux += 1
    autres = sorted(s for (v, s), h in linux.items() if v == "choisie" and h != linux[("sse2", s)])
    print("Linux picks %s: %s" % ("FMA" if autres else "the generic variant",
                                  ", ".join(autres) if autres else "the same bits as the web build"))
    print("%d passed, %d failed" % (len(web) - faux, faux))
    sys.exit(1 if faux or not web else 0)


if __name__ == "__main__":
    main()
