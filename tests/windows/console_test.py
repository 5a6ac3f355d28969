#!/usr/bin/env python3
"""A Windows program at a real Wine console, typed through a pseudo-terminal.

    console_test.py EXE EDITION RESEAU.PY

Wine gives a program whose standard streams are a terminal a console of its
own (its conhost, in the terminal), with the console's line editing. The test
types as a person would: a line and its result, a line edited (a character
rubbed out) and a line recalled with the up arrow and edited, a long RESOUDRE
read from a file and stopped by Ctrl-C, the session going on, then Ctrl-Z and
Enter, which end the input: exit status 1, as for the end of any input.

Wine's conhost leaves the terminal's signals on: Ctrl-C reaches the program
as the SIGINT that Wine turns into a console control event, as a Linux user
of Wine has it; Ctrl-Z would stop Wine itself, so before it the test turns
the terminal's signals off and the key reaches the console as on Windows.
"""
import fcntl
import os
import pty
import re
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

DELAI = 30.0  # seconds allowed for any one thing to show


class Echec(Exception):
    pass


def nettoie(octets):
    """The screen's text: the terminal's escapes dropped, a cursor step as a blank."""
    s = octets.decode("latin-1")
    s = re.sub(r"\x1b\][^\x07]*\x07", "", s)  # window title
    s = re.sub(r"\x1b\[(\d*)C", lambda m: " " * int(m.group(1) or 1), s)
    s = re.sub(r"\x1b\[[0-9;?]*[A-Za-z]", "", s)
    return s.replace("\r", "")


class Console:
    def __init__(self, exe, dossier):
        self.maitre, self.esclave = pty.openpty()
        fcntl.ioctl(self.esclave, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 160, 0, 0))
        esclave = self.esclave

        def terminal_a_soi():
            os.setsid()
            fcntl.ioctl(esclave, termios.TIOCSCTTY, 0)

        env = dict(os.environ)
        env.pop("DISPLAY", None)  # no plot window: the console alone
        self.p = subprocess.Popen(["wine", exe], cwd=dossier, env=env, stdin=esclave,
                                  stdout=esclave, stderr=esclave, preexec_fn=terminal_a_soi)
        self.lu = b""

    def lit(self, delai):
        r, _, _ = select.select([self.maitre], [], [], delai)
        if r:
            try:
                self.lu += os.read(self.maitre, 65536)
            except OSError:  # the program is gone
                time.sleep(delai)

    def texte(self):
        return nettoie(self.lu)

    def attend(self, motif, depuis=0):
        """Waits until the screen's text from offset depuis holds motif (a line, whole)."""
        fin = time.time() + DELAI
        while time.time() < fin:
            lignes = self.texte()[depuis:].split("\n")
            if any(l.strip() == motif or l.endswith(motif) for l in lignes):
                return
            if self.p.poll() is not None:
                self.lit(0.2)
                if not any(l.endswith(motif) for l in self.texte()[depuis:].split("\n")):
                    raise Echec("the program ended (status %d) before %r" % (self.p.returncode, motif))
                return
            self.lit(0.2)
        raise Echec("no %r within %.0f s" % (motif, DELAI))

    def tape(self, touches, pause=0.3):
        os.write(self.maitre, touches.encode("latin-1"))
        time.sleep(pause)
        self.lit(0)

    def ligne(self, touches, resultat):
        """Types touches then Enter, and waits for the line resultat."""
        depuis = len(self.texte())
        self.tape(touches + "\r")
        self.attend(resultat, depuis)

    def prete(self):
        """Waits until Wine's console reads the terminal itself (no line discipline)."""
        fin = time.time() + DELAI
        while termios.tcgetattr(self.esclave)[3] & termios.ICANON:
            if time.time() > fin or self.p.poll() is not None:
                raise Echec("Wine's console never took the terminal")
            self.lit(0.1)

    def sans_signaux(self):
        attr = termios.tcgetattr(self.esclave)
        attr[3] &= ~termios.ISIG
        termios.tcsetattr(self.esclave, termios.TCSANOW, attr)

    def fin(self):
        fin = time.time() + DELAI
        while self.p.poll() is None and time.time() < fin:
            self.lit(0.2)
        if self.p.poll() is None:
            self.p.kill()
            raise Echec("the program did not end after Ctrl-Z")
        self.lit(0.2)
        return self.p.returncode


def main():
    exe, edition, reseau = sys.argv[1:4]
    if not os.path.exists(exe):
        print("tavelo: test skipped: no %s (make windows)" % exe)
        sys.exit(77)
    with tempfile.TemporaryDirectory(prefix="tavelo-console-") as tmp:
        # 100 unknown points by steepest descent with short steps: minutes of work.
        lignes = subprocess.run([sys.executable, reseau, "100", "300", "1"], capture_output=True,
                                text=True, check=True).stdout.splitlines()
        lignes = [l for l in lignes if l not in ("RESOUDRE", "TERMINER")]
        with open(os.path.join(tmp, "RESEAU.TXT"), "w") as f:
            f.write("\n".join(lignes + ["ALGO=DG", "VITESSEDG=1E-7", "RESOUDRE", ""]))
        c = Console(exe, tmp)
        try:
            c.attend("# Tapez aide pour avoir de l'aide")
            c.prete()
            c.ligne("sigmad?", "SIGMAD=0.002000")
            # A character rubbed out before Enter, and a blank line, which does nothing.
            c.tape("h=19\x7f2\r")
            c.ligne("h?", "H=12.000000")
            # The line before last recalled, its last character replaced.
            c.tape("\x1b[A\x1b[A\x7f5\r")
            c.ligne("h?", "H=15.000000")
            depuis = len(c.texte())
            c.tape("lire(reseau.txt)\r", 3.0)
            if "# Calcul interrompu" in c.texte()[depuis:]:
                raise Echec("RESOUDRE ended before Ctrl-C")
            c.tape("\x03")
            c.attend("# Calcul interrompu", depuis)
            c.ligne("x(k1)?", "X(K1)=500.000000")
            c.ligne("h?", "H=15.000000")
            c.sans_signaux()
            c.tape("\x1a\r")
            status = c.fin()
            if status != 1:
                raise Echec("exit status %d after Ctrl-Z, not 1" % status)
            if "Unimplemented function" in c.texte():
                raise Echec("Wine reports an unimplemented function")
        except Echec as e:
            if c.p.poll() is None:
                c.p.kill()
            print("FAIL: %s (%s)\nscreen:\n%s" % (e, edition, c.texte()[-3000:]))
            sys.exit(1)
    print("ok: %s typed at a Wine console" % edition)


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.SIG_DFL)
    main()
