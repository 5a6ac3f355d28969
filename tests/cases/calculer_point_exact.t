CALCULER recomputes a known point from its present place: with every observation fitting it exactly no trial lowers the misfit of 0, so it stays where it is. A new name is created and, tied to nothing, stays at the centre of the known points. The result lines go to the journal too.
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(C)=50
Y(C)=80
X(P)=40
Y(P)=30
D(A,P)=50
D(B,P)=67.08203932499369
D(C,P)=50.99019513592785
ECRIRE(j.txt)
CALCULER(P,NEW)
ECRIRE()
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

X(P)=40.000000
Y(P)=30.000000
X(NEW)=47.500000
Y(NEW)=27.500000
-- expect J.TXT --
CALCULER(P,NEW)
X(P)=40.000000
Y(P)=30.000000
X(NEW)=47.500000
Y(NEW)=27.500000
ECRIRE()
