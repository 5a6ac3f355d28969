Averaged displacements, one observation: the point starts at the centre (150, 0), the distance to K puts it at (100, 0) in the first pass and the second pass moves it by nothing.
-- stdin --
ALGO=29
X(K)=0
Y(K)=0
X(L)=300
Y(L)=0
D(P,K)=100
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
X(P)=100.000000
Y(P)=0.000000
