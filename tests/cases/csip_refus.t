The point-by-point commands refuse, with one line and nothing created, a missing bound, a start with no known point, and a range of names that cannot all fit in the points table (checked before the first is created, so even the widest range answers at once).
-- editions --
tavelo
-- stdin --
ALGO=29
D(P,Q)=10
CSPI
CSIP1(0,10)
CSIP(1,2)
X(A)=0
Y(A)=0
CSIP1(5)
CSIP(3)
CSIP=3
CSIP(1,2000)
CSIP(-2147483648,2147483647)
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Aucun point connu: calcul impossible
# Aucun point connu: calcul impossible
# Aucun point connu: calcul impossible
# CSIP1: il faut deux bornes, par exemple CSIP1(1,10)
# CSIP: il faut deux bornes, par exemple CSIP(1,10)
# CSIP: il faut deux bornes, par exemple CSIP(1,10)
# Table des points pleine (limite 1000 points): commande refusee
# Table des points pleine (limite 1000 points): commande refusee
# 2 points inconnus
X(P)=0.000000
Y(P)=0.000000
X(Q)=0.000000
Y(Q)=0.000000
