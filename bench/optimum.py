#!/usr/bin/env python3
"""How many generated 100-point networks AJUSTER takes to the optimum: for
8, 16 and 32 known points on a ring and 300 observations, the networks of
seeds 1 .. N that the observations determine, each run against the
reference Gauss-Newton from the true positions (tests/outils/ajuster_ref.py,
numpy); at the optimum when the objective line has its digits. Prints the
counts and the seeds missed, with the time of the slowest run.

Usage: bench/optimum.py TAVELO [N]   (N = 80 by default)
"""
import os
import random
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "outils"))
try:
    import ajuster_ref as ref  # noqa: E402
except ImportError:
    print("bench/optimum.py: no numpy (python3-numpy): networks not counted")
    sys.exit(0)
from reseau_bruite import reseau  # noqa: E402


def un(exe, nconnus, graine):
    lignes = reseau(random.Random(graine), 100, 300, nconnus=nconnus)
    r = ref.Reseau()
    r.lit(lignes)
    if not r.determine():
        return None
    _, obj = r.optimum()
    debut = time.perf_counter()
    sortie = subprocess.run([exe], input=("\n".join(lignes + ["AJUSTER", "TERMINER"]) + "\n").encode(),
                            capture_output=True, env=dict(os.environ, DISPLAY="")).stdout.decode()
    duree = time.perf_counter() - debut
    m = re.search(r"^# Ajustement: \d+ iterations, objectif (\S+)$", sortie, re.M)
    return graine, m is not None and m.group(1) == "%f" % obj, duree


def main():
    exe = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 80
    for nconnus in (32, 16, 8):
        with ThreadPoolExecutor(os.cpu_count() or 2) as ex:
            res = [x for x in ex.map(lambda g: un(exe, nconnus, g), range(1, n + 1)) if x]
        manques = [g for g, ok, _ in res if not ok]
        print("%2d known points: %d of %d determined networks at the optimum (seeds missed: %s), "
              "slowest run %.2f s" % (nconnus, len(res) - len(manques), len(res),
                                      " ".join(map(str, manques)) or "none",
                                      max((d for _, _, d in res), default=0)))


if __name__ == "__main__":
    main()
