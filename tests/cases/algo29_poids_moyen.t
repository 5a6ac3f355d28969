A second observation of equal weight that does not involve the point halves every move (25 m, 12.5 m, ...): the run stops after the first pass whose move is shorter than 0.01 m, the 13th (0.0061 m), leaving the point 0.0061 m short of 100.
-- stdin --
ALGO=29
X(K)=0
Y(K)=0
X(L)=300
Y(L)=0
D(P,K)=100
D(K,L)=300
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
X(P)=100.006104
Y(P)=0.000000
