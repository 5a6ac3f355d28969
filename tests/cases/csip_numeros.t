CSIP(3,5) solves the points named 3, 4 and 5 in that order: 3 from its distances, 4 created on the spot and left at the centre of the points known by then, 5 with 3 already fixed. The text 3 does not find the point 03, which stays unknown. CSIP(5,3) only prints its two header lines.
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
D(A,3)=50
D(B,3)=67.08203932499369
D(C,3)=50.99019513592785
D(03,A)=10
D(A,5)=78.10249675906654
D(C,5)=31.622776601683793
D(3,5)=28.284271247461902
CSIP(3,5)
CSIP(5,3)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Calcul des points 3 a 5
# calcul des points 3 a 5
# Calcul du point 3=3
# Calcul termine
X(3)=40.033386
Y(3)=29.971305
# Calcul du point 4=4
# Calcul termine
X(4)=47.508346
Y(4)=27.492826
# Calcul du point 5=5
# Calcul termine
X(5)=60.069686
Y(5)=49.956374
# Calcul des points 5 a 3
# calcul des points 5 a 3
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
X(C)=50.000000
Y(C)=80.000000
X(3)=40.033386
Y(3)=29.971305
Z(3)=0.000000
X(5)=60.069686
Y(5)=49.956374
Z(5)=0.000000
X(4)=47.508346
Y(4)=27.492826
Z(4)=0.000000
