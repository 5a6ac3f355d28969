A traverse O,A,C,B,F with one intermediate station: the two orientation reports, the angular
closure, the coordinate closure, and C stored with half of each closure, on the console and in
the journal; C's height is left as it was. A second run finds the traverse's own angles at A and
B in the orientations, now that C is known.
-- stdin --
X(O)=0
Y(O)=-100
X(A)=0
Y(A)=0
X(B)=100
Y(B)=100
X(F)=100
Y(F)=200
Z(C)=12.5
ANGLE(O,A,C)=200
ANGLE(A,C,B)=300.002
ANGLE(C,B,F)=100
D(A,C)=100
D(C,B)=100.01
ECRIRE(J.TXT)
CHEMIN(O,A,C,B,F)
ECRIRE()
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

V0(A,O)=200.000000
# E=0.000000
# V0i(     O)=200.000000 e=0.000000 Te=0.000000  
V0(B,F)=0.000000
# E=0.000000
# V0i(     F)=0.000000 e=0.000000 Te=0.000000  
# ecart angle fermeture = -0.002000
# ecart X = -0.008953
# ecart Y = 0.001045
X(C)=-0.005524
Y(C)=100.000522
X(O)=0.000000
Y(O)=-100.000000
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=100.000000
X(F)=100.000000
Y(F)=200.000000
X(C)=-0.005524
Y(C)=100.000522
Z(C)=12.500000
-- expect J.TXT --
CHEMIN(O,A,C,B,F)
V0(A,O)=200.000000
E=0.000000
# V0i(O)=200.000000 e=0.000000 Te=0.000000  
V0(B,F)=0.000000
E=0.000000
# V0i(F)=0.000000 e=0.000000 Te=0.000000  
# ecart angle fermeture = -0.002000
# ecart X = -0.008953
# ecart Y = 0.001045
X(C)=-0.005524
Y(C)=100.000522
ECRIRE()
