ECRIRE switches the journal, appends to an existing file, and ECRIRE() or a bare ECRIRE switches it off.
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
TX=0.200000
-- expect A.TXT --
H?
H=0.000000
ECRIRE(B.TXT)
EPS?
EPS=0.001500
ECRIRE
-- expect B.TXT --
ancien contenu
CL?
CL=0.000000
ECRIRE()
