AJUSTER names every observation that it leaves out, with its cause, as PRECISION does: with SIGMAANGLE=0 the four angles of a resection at P have no finite weight. Alone they are P's only observations: the refusal names that cause, not too few observations. With two distances of 70.710678 from A(0,0) and B(100,0) besides, P stands at x = 50, y = +-sqrt(70.710678^2 - 50^2) = +-50.000000: the angles are named again, and so are both positions.
-- editions --
tavelo
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(E)=0
Y(E)=100
X(F)=100
Y(F)=100
SIGMAANGLE=0
ANGLE(A,P,B)=100
ANGLE(B,P,F)=100
ANGLE(F,P,E)=100
ANGLE(E,P,A)=100
AJUSTER
D(A,P)=70.710678~0.001
D(B,P)=70.710678~0.001
AJUSTER
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# ANGLE(A,P,B) ecartee: poids ou valeur non finis
# ANGLE(B,P,F) ecartee: poids ou valeur non finis
# ANGLE(F,P,E) ecartee: poids ou valeur non finis
# ANGLE(E,P,A) ecartee: poids ou valeur non finis
# Ajustement impossible, points dont les observations sont ecartees: P
# 1 points inconnus
# ANGLE(A,P,B) ecartee: poids ou valeur non finis
# ANGLE(B,P,F) ecartee: poids ou valeur non finis
# ANGLE(F,P,E) ecartee: poids ou valeur non finis
# ANGLE(E,P,A) ecartee: poids ou valeur non finis
# Ajustement: 1 iterations, objectif 0.000000
# Ajustement: P a deux positions qui s'accordent aussi bien avec les observations: gardee X=50.000000 Y=50.000000, l'autre X=50.000000 Y=-50.000000 (la premiere trouvee)
X(P)=50.000000
Y(P)=50.000000
