Traverses that cannot be computed are refused with one line naming what is missing, before any
report, and store nothing: C stays unknown.
-- stdin --
X(O)=0
Y(O)=-100
X(A)=0
Y(A)=0
X(B)=100
Y(B)=100
X(F)=100
Y(F)=200
ANGLE(O,A,C)=200
ANGLE(A,C,B)=300.002
ANGLE(C,B,F)=100
D(A,C)=100
CHEMIN(O,A)
CHEMIN(O,A,B)
CHEMIN=1
CHEMIN(O,A,C,B,F)
CHEMIN(O,A,C,B,W)
CHEMIN(O,A,C,E,B,F)
D(C,B)=100.01
CHEMIN(O,A,C,B,A)
CHEMIN(O,A,C,B,B)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# CHEMIN demande au moins 4 arguments (O,A,...,B,F): commande refusee
# CHEMIN demande au moins 4 arguments (O,A,...,B,F): commande refusee
# CHEMIN demande au moins 4 arguments (O,A,...,B,F): commande refusee
# Distance D(C,B) manquante: CHEMIN refuse
# Point W inconnu: CHEMIN refuse
# Angle ANGLE(A,C,E) manquant: CHEMIN refuse
# Angle ANGLE(C,B,A) manquant: CHEMIN refuse
# Visee de longueur nulle de B sur B: CHEMIN refuse
X(O)=0.000000
Y(O)=-100.000000
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=100.000000
X(F)=100.000000
Y(F)=200.000000
