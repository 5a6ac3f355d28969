#!/usr/bin/env python3
"""Runs one transcript case against one executable and compares every byte.

A case file is a sequence of sections, each introduced by a line
"-- KIND [words] --"; the text before the first section describes the case.

  -- editions --             the editions that run it (default: both)
  -- stdin --                the input lines
  -- stdout --               the exact standard output
  -- stdout ed=NAME --       the same, for edition NAME only
  -- stderr --               the exact standard error (unchecked when absent)
  -- exit --                 the exit status (default 0)
  -- file NAME --            a file in the working directory before the run
  -- expect NAME --          a file that must exist after the run, exactly so
  -- absent NAME --          a file that must not exist after the run
  -- env NAME --             an environment variable set for the run

With TAVELO_LANCEUR set (e.g. "wine"), the executable is started through that
command, and standard error is compared up to each report's reason: a file
report "NAME: reason" must name the same file, the system's wording aside.

Words: "noeol" drops the section's last line end; "esc" reads \\xHH, \\n, \\r,
\\t and \\\\ as the bytes they name (for NUL, 0xFF and other raw bytes).
The run takes place in a fresh temporary directory, without a display.
"""
import difflib
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

HEADER = re.compile(rb"^-- (.+?) --\n", re.M)


def unescape(data):
    out = bytearray()
    i = 0
    while i < len(data):
        c = data[i:i + 1]
        if c == b"\\" and i + 1 < len(data):
            n = data[i + 1:i + 2]
            if n == b"x":
                out.append(int(data[i + 2:i + 4], 16))
                i += 4
                continue
            out += {b"n": b"\n", b"r": b"\r", b"t": b"\t", b"\\": b"\\"}.get(n, b"\\" + n)
            i += 2
            continue
        out += c
        i += 1
    return bytes(out)


def parse(path):
    data = open(path, "rb").read()
    sections = []
    heads = list(HEADER.finditer(data))
    for k, m in enumerate(heads):
        end = heads[k + 1].start() if k + 1 < len(heads) else len(data)
        body = data[m.end():end]
        words = m.group(1).decode().split()
        kind, rest = words[0], words[1:]
        flags = {w for w in rest if w in ("noeol", "esc")}
        opts = dict(w.split("=", 1) for w in rest if "=" in w)
        args = [w for w in rest if w not in flags and "=" not in w]
        if "esc" in flags:
            body = unescape(body)
        if "noeol" in flags and body.endswith(b"\n"):
            body = body[:-1]
        sections.append((kind, args, opts, body))
    return sections


def show(label, expected, got):
    a = expected.decode("latin-1").splitlines(keepends=True)
    b = got.decode("latin-1").splitlines(keepends=True)
    sys.stdout.write("%s differs:\n" % label)
    sys.stdout.writelines(difflib.unified_diff(a, b, "expected", "got"))
    sys.stdout.write("\n")


# TAVELO_LANCEUR (e.g. "wine"): the command that starts the executable.
LANCEUR = shlex.split(os.environ.get("TAVELO_LANCEUR", ""))


def pas_parti(statut, sortie):
    """A run that the launcher spoilt, not the program: killed from outside
    (SIGKILL), or ended in failure before the banner, the program's first
    output. Wine does both now and then on a loaded machine."""
    return statut == -9 or (statut != 0 and not sortie)


def lance(exe, prepare, **kw):
    """Runs exe, through LANCEUR, after prepare() has laid out its files. A run
    that the launcher spoilt (pas_parti) is made once more, in a working
    directory emptied of what it left and laid out again by prepare(), and
    said so."""
    prepare()
    r = subprocess.run(LANCEUR + [exe], capture_output=True, **kw)
    if LANCEUR and pas_parti(r.returncode, r.stdout):
        print("note: status %d with %d bytes out under %s, run again"
              % (r.returncode, len(r.stdout), LANCEUR[0]))
        dossier = kw.get("cwd")
        for nom in os.listdir(dossier) if dossier else []:  # what the killed run left
            chemin = os.path.join(dossier, nom)
            if os.path.isdir(chemin):
                shutil.rmtree(chemin)
            else:
                os.remove(chemin)
        prepare()
        r = subprocess.run(LANCEUR + [exe], capture_output=True, **kw)
    return r


def main():
    exe, edition, case = sys.argv[1], sys.argv[2], sys.argv[3]
    sections = parse(case)
    stdin, stdout, stderr, status = b"", None, None, 0
    files, expects, absents, env = [], [], [], dict(os.environ)
    env.pop("DISPLAY", None)
    for kind, args, opts, body in sections:
        if opts.get("ed", edition) != edition:
            continue
        if kind == "stdin":
            stdin = body
        elif kind == "stdout":
            stdout = body
        elif kind == "stderr":
            stderr = body
        elif kind == "exit":
            status = int(body.strip())
        elif kind == "file":
            files.append((args[0], body))
        elif kind == "expect":
            expects.append((args[0], body))
        elif kind == "absent":
            absents.append(args[0])
        elif kind == "env":
            env[args[0]] = body.decode().strip()
        elif kind != "editions":
            sys.exit("unknown section %r in %s" % (kind, case))
    ok = True
    with tempfile.TemporaryDirectory(prefix="tavelo-case-") as tmp:
        def prepare():
            for name, body in files:
                path = os.path.join(tmp, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(body)
        try:
            r = lance(exe, prepare, input=stdin, cwd=tmp, env=env, timeout=120)
        except subprocess.TimeoutExpired:
            print("timed out")
            sys.exit(1)
        if stdout is not None and r.stdout != stdout:
            show("stdout", stdout, r.stdout)
            ok = False
        if stderr is not None and r.stderr != stderr:
            show("stderr", stderr, r.stderr)
            ok = False
        if r.returncode != status:
            print("exit status %d, expected %d" % (r.returncode, status))
            ok = False
        for name, body in expects:
            path = os.path.join(tmp, name)
            if not os.path.exists(path):
                print("file %s missing" % name)
                ok = False
                continue
            got = open(path, "rb").read()
            if got != body:
                show("file " + name, body, got)
                ok = False
        for name in absents:
            if os.path.exists(os.path.join(tmp, name)):
                print("file %s should not exist" % name)
                ok = False
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
