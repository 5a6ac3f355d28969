A command file whose last line lacks a line end: the line is not run, and reading returns to the console. The journal keeps it as a comment with a line end, so that the next line is not glued to it and a replay does not run it either.
-- file CMD.TXT noeol --
H=5
H?
-- stdin --
ECRIRE(J.TXT)
lire(cmd.txt)
H?
terminer
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

H=5.000000
-- expect J.TXT --
lire(cmd.txt)
H=5
#H?
H?
H=5.000000
terminer
