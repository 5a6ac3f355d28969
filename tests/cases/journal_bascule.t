ECRIRE switches the journal, appends to an existing file, and ECRIRE() or a bare ECRIRE switches it off.
Naming the journal again keeps it as it is, without a word.
-- file B.TXT --
ancien contenu
-- stdin --
ECRIRE(A.TXT)
H?
ECRIRE(B.TXT)
CL?
ECRIRE()
COEF?
ECRIRE(A.TXT)
EPS?
ECRIRE(A.TXT)
PAIRES?
ECRIRE
TX?
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

H=0.000000
CL=0.000000
COEF=1.000000
EPS=0.001500
PAIRES=2.000000
TX=0.200000
-- expect A.TXT --
H?
H=0.000000
ECRIRE(B.TXT)
EPS?
EPS=0.001500
ECRIRE(A.TXT)
PAIRES?
PAIRES=2.000000
ECRIRE
-- expect B.TXT --
ancien contenu
CL?
CL=0.000000
ECRIRE()
