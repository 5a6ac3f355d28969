Least squares on one point fixed by exact distances to three known points, starting from their centre: it lands on the point. A wildly wrong bearing changes nothing, since PA cannot linearise bearings.
-- stdin --
ALGO=PA
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(C)=50
Y(C)=80
D(A,P)=50
D(B,P)=67.08203932499369
D(C,P)=50.99019513592785
G(P,A)=123.4
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
X(P)=40.000000
Y(P)=30.000000
