#!/usr/bin/env python3
"""Start-up as a whole process: `TERMINER` alone on a pipe, no display.

Usage: bench/demarrage.py [--fois N] PROGRAM...

Each program is started N times (default 300), the programs and /bin/true
(what starting any process costs from here) taken in turn, so that the
machine's drift falls on all of them alike; prints each one's median and
quartiles, in milliseconds, and the shared objects that its process loaded
(as the dynamic loader reports them with LD_DEBUG=libs, modules opened by the
program included; the vDSO is not one).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

ENTREE = b"TERMINER\n"


def environnement():
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    return env


def une_fois(cmd, env):
    """Seconds from start to end of one process fed ENTREE."""
    t0 = time.perf_counter()
    r = subprocess.run(cmd, input=ENTREE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=env)
    t1 = time.perf_counter()
    if r.returncode != 0:
        sys.exit("demarrage: %s ended with status %d" % (cmd[0], r.returncode))
    return t1 - t0


def bibliotheques(cmd, env):
    """The shared objects that the process loaded, by path, in the order initialised."""
    with tempfile.TemporaryDirectory(prefix="tavelo-ld-") as d:
        e = dict(env, LD_DEBUG="libs", LD_DEBUG_OUTPUT=os.path.join(d, "ld"))
        subprocess.run(cmd, input=ENTREE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=e, check=True)
        vus = []
        for nom in os.listdir(d):
            with open(os.path.join(d, nom), errors="replace") as f:
                for ligne in f:
                    if "calling init:" in ligne:
                        chemin = ligne.split("calling init:", 1)[1].strip()
                        if chemin not in vus:
                            vus.append(chemin)
        return vus


def main():
    args = sys.argv[1:]
    fois = 300
    if len(args) >= 2 and args[0] == "--fois":
        fois = int(args[1])
        args = args[2:]
    if not args:
        sys.exit(__doc__)
    env = environnement()
    programmes = [["/bin/true"]] + [[os.path.abspath(a)] for a in args]
    for p in programmes:  # warm the page cache
        une_fois(p, env)
    temps = [[] for _ in programmes]
    for _ in range(fois):
        for i, p in enumerate(programmes):
            temps[i].append(une_fois(p, env))
    print("TERMINER alone, whole process, %d runs each, interleaved (ms: median [quartiles])"
          % fois)
    for p, t in zip(programmes, temps):
        q = statistics.quantiles(t, n=4)
        libs = bibliotheques(p, env)
        print("  %-28s %7.3f [%.3f %.3f]  %2d shared objects" %
              (os.path.relpath(p[0]) if p[0] != "/bin/true" else p[0], 1000 * q[1],
               1000 * q[0], 1000 * q[2], len(libs)))
        if os.environ.get("DEMARRAGE_LISTE"):
            for chemin in libs:
                print("      " + chemin)


if __name__ == "__main__":
    main()
