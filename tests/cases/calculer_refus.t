CALCULER without a point name or with no known point to start from is refused with one line and creates nothing: the later resolution still counts only P and Q as unknown.
-- stdin --
CALCULER=5
D(P,Q)=10
CALCULER(R)
X(A)=0
Y(A)=0
ALGO=29
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# CALCULER: aucun point nomme, par exemple CALCULER(A,B)
# Aucun point connu: calcul impossible
# 2 points inconnus
X(P)=0.000000
Y(P)=0.000000
X(Q)=0.000000
Y(Q)=0.000000
