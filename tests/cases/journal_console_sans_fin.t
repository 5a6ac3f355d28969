The console's input ends on a line without a line end: the line is not run, the program ends with a non-zero status, and the journal keeps the line as a comment with a line end (a later session appending to the same journal starts on a line of its own, and a replay does not run it).
-- stdin noeol --
ECRIRE(J.TXT)
h=3
h?
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

-- exit --
1
-- expect J.TXT --
h=3
#h?
