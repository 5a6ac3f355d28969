The angle at C stored the other way round and the first leg's distance stored as D(C,A) give the
same traverse; a traverse of four legs gives its three stations 1/4, 2/4 and 3/4 of the closure;
a single leg A-B prints the reports and closures and stores nothing (A and B being known, the
orientations also count the traverse's angles at A and B).
-- stdin --
X(O)=0
Y(O)=-100
X(A)=0
Y(A)=0
X(B)=100
Y(B)=100
X(F)=100
Y(F)=200
ANGLE(O,A,C)=200
ANGLE(B,C,A)=-300.002
ANGLE(C,B,F)=100
D(C,A)=100
D(C,B)=100.01
CHEMIN(O,A,C,B,F)
NOUVEAU
X(B)=0
Y(B)=400
X(F)=100
Y(F)=400
ANGLE(O,A,C1)=200.001
ANGLE(A,C1,C2)=199.999
ANGLE(C1,C2,C3)=200.002
ANGLE(C2,C3,B)=199.998
ANGLE(C3,B,F)=300.001
D(A,C1)=100.01
D(C1,C2)=99.99
D(C2,C3)=100.02
D(C3,B)=99.985
CHEMIN(O,A,C1,C2,C3,B,F)
NOUVEAU
X(B)=0
Y(B)=100
X(F)=0
Y(F)=200
ANGLE(O,A,B)=200.001
ANGLE(A,B,F)=199.998
D(A,B)=100.02
CHEMIN(O,A,B,F)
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
V0(A,O)=200.000000
# E=0.000000
# V0i(     O)=200.000000 e=0.000000 Te=0.000000  
V0(B,F)=100.000000
# E=0.000000
# V0i(     F)=100.000000 e=0.000000 Te=0.000000  
# ecart angle fermeture = -0.001000
# ecart X = -0.001550
# ecart Y = -0.005000
X(C1)=0.000869
Y(C1)=100.008750
X(C2)=-0.000157
Y(C2)=199.997500
X(C3)=0.001655
Y(C3)=300.016250
V0(A,O)=199.999500
# E=0.000500
# V0i(     O)=200.000000 e=0.000500 Te=0.090035  
# V0i(     B)=199.999000 e=0.000500 Te=0.090035  
V0(B,F)=-0.001000
# E=0.001000
# V0i(     F)=0.000000 e=0.001000 Te=0.090035  
# V0i(     A)=-0.002000 e=0.001000 Te=0.090035  
# ecart angle fermeture = 0.000500
# ecart X = -0.001178
# ecart Y = -0.020000
X(O)=0.000000
Y(O)=-100.000000
X(A)=0.000000
Y(A)=0.000000
X(B)=0.000000
Y(B)=100.000000
X(F)=0.000000
Y(F)=200.000000
X(C)=-0.005524
Y(C)=100.000522
X(C1)=0.000869
Y(C1)=100.008750
X(C2)=-0.000157
Y(C2)=199.997500
X(C3)=0.001655
Y(C3)=300.016250
