AJUSTER says what happened. Known A(0,0) and B(100,0): with nothing but an observation between them there is nothing to adjust, said as such. D(A,C)=60 and D(B,C)=80 put C at x = (60^2 - 80^2 + 100^2) / 200 = 36, y = +-sqrt(60^2 - 36^2) = +-48: the placement fits exactly (no step, said in words), and both positions are named with the one kept, the first found. AJUSTER again adjusts the point of the last computation from where it stood (said), and keeps the position nearer it.
-- editions --
tavelo
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
D(A,B)=100
AJUSTER
D(A,C)=60
D(B,C)=80
AJUSTER
AJUSTER
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Ajustement: aucun point a ajuster (aucun point inconnu, aucun point calcule)
# 1 points inconnus
# Ajustement: les positions de depart s'accordent exactement avec les observations
# Ajustement: 0 iterations, objectif 0.000000
# Ajustement: C a deux positions qui s'accordent aussi bien avec les observations: gardee X=36.000000 Y=48.000000, l'autre X=36.000000 Y=-48.000000 (la premiere trouvee)
X(C)=36.000000
Y(C)=48.000000
# Ajustement des 1 points du dernier calcul
# Ajustement: depart des positions ou ils etaient
# Ajustement: les positions de depart s'accordent exactement avec les observations
# Ajustement: 0 iterations, objectif 0.000000
# Ajustement: C a deux positions qui s'accordent aussi bien avec les observations: gardee X=36.000000 Y=48.000000, l'autre X=36.000000 Y=-48.000000 (la plus proche de sa position)
X(C)=36.000000
Y(C)=48.000000
