LIRE inside a command file: the second file is read to its end, then the console; the rest of the first file is never read.
-- file A.TXT --
H=1
LIRE(B.TXT)
H=2
H?
-- file B.TXT --
H?
CL=3
-- stdin --
LIRE(A.TXT)
H?
CL?
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

H=1.000000
H=1.000000
CL=3.000000
