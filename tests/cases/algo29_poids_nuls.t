With every weight factor 0 the total weight is 0: the point does not move from the centre, and nothing is divided by zero.
-- stdin --
ALGO=29
COEF=0
X(K)=0
Y(K)=0
X(L)=300
Y(L)=0
D(P,K)=100
D(P,L)=250
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
X(P)=150.000000
Y(P)=0.000000
