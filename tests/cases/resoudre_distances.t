One unknown point with exact distances to three known points, solved in successive then simultaneous variation; a second RESOUDRE finds nothing left to compute. Expected coordinates from an independent calculation of the search (tests/outils/simult_ref.py).
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(C)=0
Y(C)=100
D(A,P)=50
D(B,P)=67.082039325
D(C,P)=80.622577483
RESOUDRE
RESOUDRE
NOUVEAU
VARSIM=1
D(A,R)=50
D(B,R)=67.082039325
D(C,R)=80.622577483
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
X(P)=39.999992
Y(P)=29.999942
# 0 points inconnus
# 1 points inconnus
X(R)=40.000050
Y(R)=30.000007
