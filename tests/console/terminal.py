#!/usr/bin/env python3
"""Drives tavelo at a real terminal, a tmux pane, as a typist would.

    terminal.py EXE EDITION TEST [libedit]

TEST is "session" (editing, recall, completion, Ctrl-C, the journal) or
"histoire" (the history kept between two runs, bounded, Ctrl-D). Without the
word "libedit" the executable was built without line editing, and the tests
are skipped (exit status 77), as they are when tmux is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
DELAI = 20.0  # seconds allowed for any one thing to show


class Echec(Exception):
    pass


class Terminal:
    """One tmux server of our own, one pane running the program in a directory."""

    def __init__(self, exe, dossier, home):
        self.dossier = dossier
        self.sock = os.path.join(dossier, "tmux.sock")
        self.rc = os.path.join(dossier, "rc")
        if os.path.exists(self.rc):
            os.remove(self.rc)
        # The pane's shell records the exit status; it outlives the Ctrl-C that
        # the terminal sends to it too. Without DISPLAY there is no plot window.
        script = 'trap : INT; cd "$1" && env -u DISPLAY HOME="$2" "$3"; echo $? > "$4"'
        self.tmux("-f", "/dev/null", "new-session", "-d", "-x", "100", "-y", "60",
                  "sh", "-c", script, "sh", dossier, home, exe, self.rc)

    def tmux(self, *args):
        args = [a.encode("utf-8") if isinstance(a, str) else a for a in args]
        r = subprocess.run([b"tmux", b"-S", self.sock.encode()] + args, check=True,
                           capture_output=True)
        return r.stdout.decode("utf-8", "replace")

    def ecran(self):
        try:
            return self.tmux("capture-pane", "-p").splitlines()
        except subprocess.CalledProcessError:
            # The pane closes with the program.
            rc = open(self.rc).read().strip() if os.path.exists(self.rc) else "?"
            raise Echec("the program ended early, exit status %s" % rc)

    # Every key waits for the editor to read the keyboard.
    def taper(self, texte):
        self.attendre_pret()
        self.tmux("send-keys", "-l", texte)

    def touche(self, *noms):
        self.attendre_pret()
        self.tmux("send-keys", *noms)

    def octets(self, *hexa):
        """Raw bytes, such as a Latin-1 letter that is no UTF-8."""
        self.attendre_pret()
        self.tmux("send-keys", "-H", *hexa)

    def attendre(self, quoi, test):
        fin = time.time() + DELAI
        while time.time() < fin:
            if test():
                return
            time.sleep(0.05)
        raise Echec("waited in vain for %s; the screen shows:\n%s" % (quoi, "\n".join(self.ecran())))

    def attendre_pret(self):
        """Until the line editor reads the keyboard: its terminal leaves canonical
        mode. Keys sent before that are echoed by the terminal itself, and an
        arrow then shows as ^[[A beside what the editor draws."""
        tty = self.tmux("display-message", "-p", "#{pane_tty}").strip()

        def brut():
            r = subprocess.run(["stty", "-F", tty, "-a"], capture_output=True, text=True)
            return r.returncode == 0 and "-icanon" in r.stdout.split()
        self.attendre("the line editor to read the keyboard", brut)

    def attendre_ligne(self, ligne, fois=1):
        """Until the screen shows that exact line, that many times."""
        self.attendre(repr(ligne), lambda: self.ecran().count(ligne) >= fois)

    def attendre_fin(self):
        """The program's exit status, once it has ended."""
        self.attendre("the end of the program", lambda: os.path.exists(self.rc)
                      and open(self.rc).read().endswith("\n"))
        return int(open(self.rc).read())

    def fermer(self):
        subprocess.run(["tmux", "-S", self.sock, "kill-server"], capture_output=True)


def attendre_fichier(t, chemin, fin):
    """Until the file's content ends with fin (the journal is flushed at every write)."""
    t.attendre("%s to end with %r" % (os.path.basename(chemin), fin),
               lambda: os.path.exists(chemin) and open(chemin, "rb").read().endswith(fin))


def egal(quoi, attendu, obtenu):
    if attendu != obtenu:
        raise Echec("%s:\nexpected %r\n     got %r" % (quoi, attendu, obtenu))


def session(exe, edition, tmp):
    """Typing, recall with the up arrow, Tab completion of a keyword and of a
    point name, Ctrl-C at the prompt, then TERMINER; the journal byte for byte."""
    t = Terminal(exe, tmp, tmp)
    j = os.path.join(tmp, "J.TXT")
    try:
        t.attendre_ligne("# Tapez aide pour avoir de l'aide")
        t.taper("ecrire(j.txt)")
        t.touche("Enter")
        t.attendre("the journal", lambda: os.path.exists(j))
        # Bytes beyond ASCII reach the journal as typed: UTF-8, and a Latin-1 byte.
        t.taper("# \u00e9t\u00e9 ")
        t.octets("e9")
        t.touche("Enter")
        attendre_fichier(t, j, b"\xe9\n")
        t.taper("sigmad=0.004")
        t.touche("Enter")
        t.taper("sigmad?")
        t.touche("Enter")
        t.attendre_ligne("SIGMAD=0.004000")
        t.touche("Up")
        t.attendre("the recalled line", lambda: t.ecran().count("sigmad?") == 2)
        t.touche("Enter")
        t.attendre_ligne("SIGMAD=0.004000", 2)
        # Completion replaces the typed word by the keyword, upper-case, and adds nothing.
        t.taper("sigmaa")
        t.touche("Tab")
        t.attendre_ligne("SIGMAANGLE")
        t.taper("?")
        t.touche("Enter")
        t.attendre_ligne("SIGMAANGLE=0.003000")
        # A point name completes after the opening parenthesis.
        t.taper("x(borne1)=12.5")
        t.touche("Enter")
        t.taper("y(bo")
        t.touche("Tab")
        t.attendre_ligne("y(BORNE1")
        t.taper(")=7.25")
        t.touche("Enter")
        # Ctrl-C drops the line being typed: H stays 0, and nothing of it is journalled.
        t.taper("h=123")
        # The terminal discards unread typeahead on Ctrl-C: let the editor echo it first.
        t.attendre_ligne("h=123")
        t.touche("C-c")
        t.attendre_ligne("h=123^C")
        # A Ctrl-C with keys typed right behind it: they follow it, in order.
        t.touche("C-c", "h", "?", "Enter")
        t.attendre_ligne("H=0.000000")
        t.taper("points")
        t.touche("Enter")
        t.attendre_ligne("Y(BORNE1)=7.250000")
        t.taper("terminer")
        t.touche("Enter")
        egal("exit status", 0, t.attendre_fin())
    finally:
        t.fermer()
    egal("journal", b"# \xc3\xa9t\xc3\xa9 \xe9\n"
                    b"sigmad=0.004\n"
                    b"sigmad?\n"
                    b"SIGMAD=0.004000\n"
                    b"sigmad?\n"
                    b"SIGMAD=0.004000\n"
                    b"SIGMAANGLE?\n"
                    b"SIGMAANGLE=0.003000\n"
                    b"x(borne1)=12.5\n"
                    b"y(BORNE1)=7.25\n"
                    b"h?\n"
                    b"H=0.000000\n"
                    b"points\n"
                    b"X(BORNE1)=12.500000\n"
                    b"Y(BORNE1)=7.250000\n"
                    b"terminer\n", open(j, "rb").read())
    # The history holds the lines typed, once each, and not the line dropped.
    egal("history", b"ecrire(j.txt)\n"
                    b"# \xc3\xa9t\xc3\xa9 \xe9\n"
                    b"sigmad=0.004\n"
                    b"sigmad?\n"
                    b"SIGMAANGLE?\n"
                    b"x(borne1)=12.5\n"
                    b"y(BORNE1)=7.25\n"
                    b"h?\n"
                    b"points\n"
                    b"terminer\n", open(os.path.join(tmp, ".%s_history" % edition), "rb").read())


def histoire(exe, edition, tmp):
    """The history outlives the run, holds the typed lines only and at most 1000
    of them; Ctrl-D on an empty line ends the program with status 1."""
    fichier = os.path.join(tmp, ".%s_history" % edition)
    anciennes = ["# ligne %d" % i for i in range(1, 1005)]
    with open(fichier, "w") as f:
        f.write("".join(l + "\n" for l in anciennes))

    t = Terminal(exe, tmp, tmp)
    try:
        t.attendre_ligne("# Tapez aide pour avoir de l'aide")
        t.taper("echelle?")
        t.touche("Enter")
        t.attendre_ligne("ECHELLE=0.300000")
        t.taper("terminer")
        t.touche("Enter")
        egal("exit status of the first run", 0, t.attendre_fin())
    finally:
        t.fermer()
    lignes = anciennes + ["echelle?", "terminer"]
    egal("history after the first run", "".join(l + "\n" for l in lignes[-1000:]),
         open(fichier).read())
    egal("history file mode", 0o600, os.stat(fichier).st_mode & 0o777)

    t = Terminal(exe, tmp, tmp)
    try:
        t.attendre_ligne("# Tapez aide pour avoir de l'aide")
        t.touche("Up")
        t.attendre_ligne("terminer")
        t.touche("Up")
        t.attendre_ligne("echelle?")
        t.touche("Enter")
        t.attendre_ligne("ECHELLE=0.300000")
        t.touche("C-d")
        egal("exit status after Ctrl-D", 1, t.attendre_fin())
    finally:
        t.fermer()
    lignes.append("echelle?")
    egal("history after the second run", "".join(l + "\n" for l in lignes[-1000:]),
         open(fichier).read())


def main():
    exe, edition, test = sys.argv[1:4]
    if "libedit" not in sys.argv[4:]:
        print("skipped: built without libedit, the console reads plainly")
        sys.exit(SKIP)
    if not shutil.which("tmux"):
        print("skipped: no tmux (install the tmux package)")
        sys.exit(SKIP)
    with tempfile.TemporaryDirectory(prefix="tavelo-console-") as tmp:
        try:
            {"session": session, "histoire": histoire}[test](os.path.abspath(exe), edition, tmp)
        except Echec as e:
            print(e)
            sys.exit(1)


if __name__ == "__main__":
    main()
