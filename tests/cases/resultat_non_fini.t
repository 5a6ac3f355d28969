A computation that ends on a position that is no number leaves the points as they were and
says so: algorithm 29 with SIGMAANGLE 0 gives a bearing an infinite weight, so 0 times infinity.
-- editions --
tavelo
-- stdin --
X(K1)=0
Y(K1)=0
X(K2)=100
Y(K2)=0
X(K3)=50
Y(K3)=80
D(K1,P)=50~0.01
D(K2,P)=60~0.01
G(K1,K2)=100
SIGMAANGLE=0
ALGO=29
RESOUDRE
CALCULER(P)
CSPI
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
# Position calculee non finie: points inchanges
# Position calculee non finie: points inchanges
### point 3=P connu: 0
### point 3=P connu: 0
# Calcul du point inconnu P
# Calcul termine
# Position calculee non finie: points inchanges
X(K1)=0.000000
Y(K1)=0.000000
X(K2)=100.000000
Y(K2)=0.000000
X(K3)=50.000000
Y(K3)=80.000000
