CALCULER without a point name, with no known point to start from, or with more points than simultaneous variation can take, is refused with one line and creates nothing: the later resolution still counts only P and Q as unknown.
-- stdin --
CALCULER=5
D(P,Q)=10
CALCULER(R)
X(A)=0
Y(A)=0
VARSIM=1
CALCULER(N1,N2,N3,N4,N5,N6,N7,N8,N9,N10,N11)
ALGO=29
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# CALCULER: aucun point nomme, par exemple CALCULER(A,B)
# Aucun point connu: calcul impossible
# VARSIM=1 avec 11 points inconnus (limite 10): resolution refusee
# 2 points inconnus
X(P)=0.000000
Y(P)=0.000000
X(Q)=0.000000
Y(Q)=0.000000
