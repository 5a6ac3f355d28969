#!/usr/bin/env python3
"""Seed corpus for the fuzz targets: one input per transcript case, its
console lines followed by the files it starts with ("%%% NAME" then the
contents). Usage: corpus.py CASES_DIR OUT_DIR."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import run_case  # noqa: E402


def entree(case):
    console, fichiers = b"", []
    for kind, args, opts, body in run_case.parse(case):
        if opts.get("ed", "tavelo") != "tavelo":
            continue
        if kind == "stdin":
            console = body
        elif kind == "file" and "/" not in args[0]:
            fichiers.append((args[0], body))
    data = console
    for nom, body in fichiers:
        if not data.endswith(b"\n"):
            data += b"\n"
        data += b"%%% " + nom.encode() + b"\n" + body
    return data


if __name__ == "__main__":
    cases, sortie = sys.argv[1], sys.argv[2]
    os.makedirs(sortie, exist_ok=True)
    n = 0
    for nom in sorted(os.listdir(cases)):
        if nom.endswith(".t"):
            with open(os.path.join(sortie, nom[:-2]), "wb") as f:
                f.write(entree(os.path.join(cases, nom)))
            n += 1
    print("tavelo: %d seed inputs in %s" % (n, sortie))
