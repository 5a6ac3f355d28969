"""tavelo run on command lines in a fresh directory, without a display."""
import os
import subprocess
import sys
import tempfile


def tavelo(exe, lignes):
    """Standard output of the lines followed by TERMINER; a failed run ends the test."""
    with tempfile.TemporaryDirectory(prefix="tavelo-precision-") as d:
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        r = subprocess.run([exe], input="\n".join(lignes + ["TERMINER"]) + "\n", cwd=d, env=env,
                           capture_output=True, text=True, timeout=300)
    if r.returncode != 0:
        sys.exit("tavelo ended with status %d" % r.returncode)
    return r.stdout
