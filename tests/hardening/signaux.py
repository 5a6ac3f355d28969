#!/usr/bin/env python3
"""Signals and limits on a running tavelo: SIGINT during a computation,
SIGKILL mid-session (the journal keeps every line), a file size limit during
ECRIRECAN (the old file stays), files that are written in place. Usage: signaux.py EXECUTABLE TEST."""
import os
import pty
import resource
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

BANNIERE = b"# Logiciel de calculs topographiques\n# Tapez aide pour avoir de l'aide\n\n"

# Four known corners and twelve points to compute, each tied to three corners;
# P1 has its x only, which no resolution may lose.
CONNUS = [("A", 0, 0), ("B", 1000, 0), ("C", 0, 1000), ("D", 1000, 1000)]
INCONNUS = ["P%d" % i for i in range(1, 13)]


def reseau():
    lignes = []
    for nom, x, y in CONNUS:
        lignes += ["X(%s)=%d" % (nom, x), "Y(%s)=%d" % (nom, y)]
    lignes.append("X(P1)=5")
    for k, p in enumerate(INCONNUS):
        for j, (nom, _, _) in enumerate(CONNUS[:3]):
            lignes.append("D(%s,%s)=%d" % (nom, p, 300 + 10 * k + j))
    return lignes


# POINTS prints the known coordinates in table order: the corners, then P1's x.
POINTS_ATTENDUS = b"".join(b"X(%s)=%d.000000\nY(%s)=%d.000000\n" % (n.encode(), x, n.encode(), y)
                           for n, x, y in CONNUS) + b"X(P1)=5.000000\n"


SESSIONS = []


class Session:
    """tavelo with its input on a pipe and its output on a pseudo-terminal, so
    that each line it prints can be waited for."""

    def __init__(self, exe, cwd):
        maitre, esclave = pty.openpty()
        self.p = subprocess.Popen([exe], stdin=subprocess.PIPE, stdout=esclave, stderr=esclave,
                                  cwd=cwd, env=dict(os.environ, DISPLAY=""))
        os.close(esclave)
        SESSIONS.append(self.p)
        self.maitre = maitre
        self.lu = b""

    def ecrit(self, *lignes):
        self.p.stdin.write(b"".join(l.encode() + b"\n" for l in lignes))
        self.p.stdin.flush()

    def temps_cpu(self):
        """The processor time the program has spent, in seconds."""
        champs = open("/proc/%d/stat" % self.p.pid).read().rsplit(")", 1)[1].split()
        return (int(champs[11]) + int(champs[12])) / os.sysconf("SC_CLK_TCK")

    def attend(self, texte, delai=60):
        fin = time.time() + delai
        while texte not in self.lu.replace(b"\r\n", b"\n"):
            reste = fin - time.time()
            if reste <= 0 or not self.lit(reste):
                raise SystemExit("FAIL: %r never shown; output so far:\n%s" %
                                 (texte, self.lu.decode(errors="replace")))

    def lit(self, delai):
        r, _, _ = select.select([self.maitre], [], [], delai)
        if not r:
            return False
        try:
            b = os.read(self.maitre, 65536)
        except OSError:
            return False
        self.lu += b
        return bool(b)

    def fin(self, delai=60):
        self.p.stdin.close()
        while self.lit(0.5 if self.p.poll() is None else 0.1):
            pass
        status = self.p.wait(delai)
        while self.lit(0.1):
            pass
        return status, self.lu.replace(b"\r\n", b"\n")


def verifie(condition, message, sortie=b""):
    if not condition:
        raise SystemExit("FAIL: %s\n%s" % (message, sortie.decode(errors="replace")))


def sigint_resoudre(exe, d):
    """SIGINT during a VARSIM=1 RESOUDRE of 12 unknown points (4^12 trials per
    iteration): the points stay as typed, then POINTS and TERMINER, status 0."""
    s = Session(exe, d)
    s.ecrit(*reseau())
    s.ecrit("VARSIM=1", "RESOUDRE")
    s.attend(b"# 12 points inconnus\n")
    time.sleep(0.3)
    s.p.send_signal(signal.SIGINT)
    s.ecrit("POINTS", "TERMINER")
    status, sortie = s.fin()
    attendu = BANNIERE + b"# 12 points inconnus\n# Calcul interrompu\n" + POINTS_ATTENDUS
    verifie(status == 0, "exit status %s" % status, sortie)
    verifie(sortie == attendu, "output differs", sortie)


def sigint_requete(exe, d):
    """A query that resolves first is interrupted: no answer, no new point."""
    s = Session(exe, d)
    s.ecrit(*reseau())
    s.ecrit("VARSIM=1", "D(P2,NOUVEAU)?")
    s.attend(b"# 12 points inconnus\n")
    time.sleep(0.3)
    s.p.send_signal(signal.SIGINT)
    s.ecrit("POINTS", "TERMINER")
    status, sortie = s.fin()
    attendu = BANNIERE + b"# 12 points inconnus\n# Calcul interrompu\n" + POINTS_ATTENDUS
    verifie(status == 0 and sortie == attendu, "status %s, output differs" % status, sortie)


def sigint_fichier(exe, d):
    """In a command file, Ctrl-C stops the computation and reading returns to
    the console: the file's next lines are never run."""
    with open(os.path.join(d, "CALC.TXT"), "w") as f:
        f.write("\n".join(reseau() + ["VARSIM=1", "RESOUDRE", "X(A)=77", "AUTEUR", ""]))
    s = Session(exe, d)
    s.ecrit("LIRE(CALC.TXT)")
    s.attend(b"# 12 points inconnus\n")
    time.sleep(0.3)
    s.p.send_signal(signal.SIGINT)
    s.ecrit("POINTS", "TERMINER")
    status, sortie = s.fin()
    attendu = BANNIERE + b"# 12 points inconnus\n# Calcul interrompu\n" + POINTS_ATTENDUS
    verifie(status == 0 and sortie == attendu, "status %s, output differs" % status, sortie)


def sigint_ajuster(exe, d):
    """SIGINT during AJUSTER of a weak network of 100 unknown points, which
    takes it a second here (it tries every way of placing it): no point
    is computed, POINTS shows the known ones as typed, TERMINER gives 0."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "outils"))
    import random
    from reseau_bruite import reseau as reseau_bruite
    lignes = reseau_bruite(random.Random(16), 100, 300, nconnus=32)
    s = Session(exe, d)
    s.ecrit(*lignes)
    s.ecrit("D(K0,K1)?")
    s.attend(b"D(K0,K1)=")
    avant = s.temps_cpu()
    s.ecrit("AJUSTER")
    # AJUSTER prints nothing until it ends: it is running once it has spent
    # a twentieth of a second of processor time, however loaded the machine.
    fin = time.time() + 60
    while s.temps_cpu() < avant + 0.05 and time.time() < fin:
        time.sleep(0.005)
    s.p.send_signal(signal.SIGINT)
    s.ecrit("POINTS", "TERMINER")
    status, sortie = s.fin()
    # POINTS: the known points only, as typed.
    connus = b"".join(b"%s=%f\n" % (l.split("=")[0].encode(), float(l.split("=")[1]))
                      for l in lignes if l.startswith(("X(K", "Y(K")))
    apres = sortie.split(b"D(K0,K1)=", 1)[-1].split(b"\n", 1)[-1]
    verifie(status == 0, "exit status %s" % status, sortie)
    verifie(apres == b"# 100 points inconnus\n# Calcul interrompu\n" + connus,
            "output after AJUSTER differs", sortie)


def sigint_console(exe, d):
    """Outside a computation, at a console that is not a terminal, SIGINT ends
    the program as it always did."""
    s = Session(exe, d)
    s.ecrit("X(A)=1")
    s.ecrit("X(A)?")
    s.attend(b"X(A)=1.000000\n")
    s.p.send_signal(signal.SIGINT)
    status, sortie = s.fin()
    verifie(status == -signal.SIGINT, "status %s, not ended by SIGINT" % status, sortie)


def sigkill_journal(exe, d):
    """Killed with SIGKILL mid-session: every line read and every result shown
    before is in the journal."""
    s = Session(exe, d)
    lignes = ["ECRIRE(JOURNAL.TXT)", "x(a)=0", "Y(A)=0", "X(B)=100", "Y(B)=0", "# une remarque",
              "D(A,P)=60", "D(B,P)=80", "ANGLE(B,A,P)=40", "RESOUDRE", "D(A,B)?"]
    s.ecrit(*lignes)
    s.attend(b"D(A,B)=100.000000\n")
    s.ecrit("X(A)?")
    s.attend(b"X(A)=0.000000\n")
    s.p.kill()
    s.fin()
    journal = open(os.path.join(d, "JOURNAL.TXT"), "rb").read()
    # The lines after ECRIRE as typed, each result after the line that showed it.
    attendu_debut = "".join(l + "\n" for l in lignes[1:10]).encode()
    verifie(journal.startswith(attendu_debut), "journal lacks the typed lines", journal)
    reste = journal[len(attendu_debut):]
    verifie(reste.startswith(b"X(P)="), "journal lacks the RESOUDRE results", journal)
    verifie(reste.endswith(b"D(A,B)?\nD(A,B)=100.000000\nX(A)?\nX(A)=0.000000\n"),
            "journal lacks the last lines", journal)


def limite_taille(exe, d):
    """ECRIRECAN and ECRIREOBS under a file size limit: each write fails, the
    error is on standard error, the old files are intact and no temporary file
    is left."""
    anciens = {"CAN.TXT": b"<VASLEK> Liste des points du canevas\n A 1.000000 2.000000 3.000000 \n",
               "OBS.TXT": b" A B B -999.000000 5.000000 100.000000 -999.000000 -999.000000 \n"}
    for nom, texte in anciens.items():
        with open(os.path.join(d, nom), "wb") as f:
            f.write(texte)
    lignes = ["X(P%d)=%d" % (i, i) for i in range(1000)]
    lignes += ["D(P0,P%d)=%d" % (i, i) for i in range(1, 301)]
    lignes += ["ECRIRECAN(CAN.TXT)", "ECRIREOBS(OBS.TXT)", "TERMINER"]

    def limite():
        resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))

    r = subprocess.run([exe], input="\n".join(lignes).encode() + b"\n", capture_output=True,
                       cwd=d, preexec_fn=limite, env=dict(os.environ, DISPLAY=""), timeout=60)
    verifie(r.returncode == 0, "status %d" % r.returncode, r.stderr)
    verifie(r.stderr == b"CAN.TXT: File too large\nOBS.TXT: File too large\n",
            "stderr %r" % r.stderr)
    for nom, texte in anciens.items():
        verifie(open(os.path.join(d, nom), "rb").read() == texte, "old %s changed" % nom)
    verifie(sorted(os.listdir(d)) == sorted(anciens), "files left: %s" % os.listdir(d))


def limite_taille_dessin(exe, d):
    """ECRIREDESSIN under a file size limit smaller than the picture: the error
    is on standard error, the old file is intact and no temporary file is left.
    A build without Cairo cannot save the picture at all and says so."""
    ancien = b"ancien dessin\n"
    with open(os.path.join(d, "DESSIN.PNG"), "wb") as f:
        f.write(ancien)
    lignes = ["X(A)=0", "Y(A)=0", "X(B)=100", "Y(B)=0", "X(C)=50", "Y(C)=80", "D(A,P)=50",
              "D(B,P)=67.08203932499369", "D(C,P)=50.99019513592785", "RESOUDRE",
              "ECRIREDESSIN(DESSIN.PNG)", "TERMINER"]

    def limite():
        resource.setrlimit(resource.RLIMIT_FSIZE, (512, 512))

    r = subprocess.run([exe], input="\n".join(lignes).encode() + b"\n", capture_output=True,
                       cwd=d, preexec_fn=limite, env=dict(os.environ, DISPLAY=""), timeout=60)
    verifie(r.returncode == 0, "status %d" % r.returncode, r.stderr)
    if b"construit sans Cairo" not in r.stdout:
        verifie(r.stderr == b"DESSIN.PNG: File too large\n", "stderr %r" % r.stderr)
    verifie(open(os.path.join(d, "DESSIN.PNG"), "rb").read() == ancien, "old DESSIN.PNG changed")
    verifie(os.listdir(d) == ["DESSIN.PNG"], "files left: %s" % os.listdir(d))


def ecriture_en_place(exe, d):
    """A file that a rename would change otherwise is emptied and rewritten where
    it is: one with a second hard link keeps it, and one in a directory that
    the user may not write to is still written."""
    nouveau = b"<VASLEK> Liste des points du canevas\n A 1.000000 2.000000 -999.000000 -999.000000 -999.000000 -999.000000 \n"
    entree = b"X(A)=1\nY(A)=2\nECRIRECAN(CAN.TXT)\nTERMINER\n"
    env = dict(os.environ, DISPLAY="")
    can, lien = os.path.join(d, "CAN.TXT"), os.path.join(d, "LIEN.TXT")
    with open(can, "wb") as f:
        f.write(b"ancien\n")
    os.link(can, lien)
    r = subprocess.run([exe], input=entree, capture_output=True, cwd=d, env=env, timeout=60)
    verifie(r.returncode == 0 and r.stderr == b"", "status %d" % r.returncode, r.stderr)
    verifie(open(lien, "rb").read() == nouveau, "the other link lost the write",
            open(lien, "rb").read())
    verifie(os.stat(can).st_ino == os.stat(lien).st_ino, "CAN.TXT replaced by another file")
    # The picture goes the same way.
    png, lien = os.path.join(d, "DESSIN.PNG"), os.path.join(d, "LIEN.PNG")
    with open(png, "wb") as f:
        f.write(b"ancien\n")
    os.link(png, lien)
    r = subprocess.run([exe], input=b"ECRIREDESSIN(DESSIN.PNG)\nTERMINER\n", capture_output=True,
                       cwd=d, env=env, timeout=60)
    verifie(r.returncode == 0 and r.stderr == b"", "status %d" % r.returncode, r.stderr)
    if b"construit sans Cairo" not in r.stdout:
        verifie(open(lien, "rb").read(8) == b"\x89PNG\r\n\x1a\n", "the other link lost the picture")
        verifie(os.stat(png).st_ino == os.stat(lien).st_ino, "DESSIN.PNG replaced by another file")

    # A directory closed to the user, a file open to it; as root, the user is
    # nobody and owns the file, so that only the directory stands in the way.
    sous = os.path.join(d, "ferme")
    os.mkdir(sous)
    can = os.path.join(sous, "CAN.TXT")
    with open(can, "wb") as f:
        f.write(b"ancien\n")
    os.chmod(can, 0o666)
    utilisateur = None
    if os.geteuid() == 0:
        utilisateur = 65534
        os.chmod(d, 0o755)
        os.chown(can, utilisateur, -1)
        # The build tree may lie where nobody cannot reach it.
        copie = os.path.join(d, "programme")
        shutil.copy(exe, copie)
        os.chmod(copie, 0o755)
        exe = copie
    os.chmod(sous, 0o555)
    r = subprocess.run([exe], input=entree, capture_output=True, cwd=sous, env=env, timeout=60,
                       user=utilisateur)
    verifie(r.returncode == 0 and r.stderr == b"", "status %d" % r.returncode, r.stderr)
    verifie(open(can, "rb").read() == nouveau, "CAN.TXT not written", open(can, "rb").read())
    os.chmod(sous, 0o755)


TESTS = {f.__name__: f for f in (sigint_resoudre, sigint_requete, sigint_fichier, sigint_ajuster,
                                 sigint_console,
                                 sigkill_journal, limite_taille, limite_taille_dessin,
                                 ecriture_en_place)}

if __name__ == "__main__":
    exe, nom = os.path.abspath(sys.argv[1]), sys.argv[2]
    with tempfile.TemporaryDirectory() as d:
        try:
            TESTS[nom](exe, d)
        finally:
            for p in SESSIONS:
                if p.poll() is None:
                    p.kill()
    print("ok: %s" % nom)
