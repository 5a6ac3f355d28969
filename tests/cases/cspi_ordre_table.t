CSPI lists the unknown points, then solves them one at a time in table order, each with the points solved before it held fixed: P1 from the three known points (its distance to P2, still unknown, proposes nothing), then P2 from B, C and the P1 just computed. A second CSPI finds no unknown point and prints nothing.
-- editions --
tavelo
-- stdin --
ALGO=29
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(C)=50
Y(C)=80
D(A,P1)=50
D(B,P1)=67.08203932499369
D(C,P1)=50.99019513592785
D(P1,P2)=28.284271247461902
D(B,P2)=64.03124237432849
D(C,P2)=31.622776601683793
CSPI
CSPI
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

### point 3=P1 connu: 0
### point 4=P2 connu: 0
### point 3=P1 connu: 0
# Calcul du point inconnu P1
# Calcul termine
X(P1)=40.024701
Y(P1)=29.978446
### point 4=P2 connu: 0
# Calcul du point inconnu P2
# Calcul termine
X(P2)=59.951547
Y(P2)=49.987952
