A command file whose last line has no line end: that line is not run, and the journal keeps it as a comment followed by a line end, so that the line typed next stands on a line of its own (not x(a)=5x(a)?, which a replay would run as X(A)=5).
-- file CMD.TXT noeol --
X(A)=1
x(a)=5
-- stdin --
ECRIRE(J.TXT)
lire(cmd.txt)
x(a)?
ECRIRE()
terminer
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

X(A)=1.000000
-- expect J.TXT --
lire(cmd.txt)
X(A)=1
#x(a)=5
x(a)?
X(A)=1.000000
ECRIRE()
