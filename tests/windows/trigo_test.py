#!/usr/bin/env python3
"""atan, sin and cos of the Windows build under Wine give the bits of the Linux
build: verif_trigo's fingerprints (one per sort of input and variant of the
code) must be the same lines on both.

  trigo_test.py VERIF_TRIGO VERIF_TRIGO.EXE N
"""
import subprocess
import sys


def main():
    linux, windows, n = sys.argv[1:4]
    a = subprocess.run([linux, n], capture_output=True, timeout=300)
    b = subprocess.run(["wine", windows, n], capture_output=True, timeout=300)
    la = a.stdout.decode().splitlines()
    lb = b.stdout.decode().replace("\r\n", "\n").splitlines()
    if a.returncode or b.returncode or not la:
        print("FAIL: status %d / %d, stderr %r %r" % (a.returncode, b.returncode, a.stderr, b.stderr))
        sys.exit(1)
    if la != lb:
        for x, y in zip(la, lb):
            if x != y:
                print("FAIL: Linux %s, Windows %s" % (x, y))
        sys.exit(1)
    print("ok: %d fingerprints of %s inputs alike" % (len(la), n))


if __name__ == "__main__":
    main()
