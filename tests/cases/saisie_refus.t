A line with fewer point arguments than its command needs is refused with one comment line and changes nothing; an empty argument names the point with the empty name.
-- stdin --
X=5
X(A)=1
D(A)=5
DILZ(A,B)=100
ANGLE(A,B)=10
G=3
Y?
ANGLE1(A,B)
Y()=7
DONNEES
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# X demande 1 argument: commande refusee
# D demande 2 arguments: commande refusee
# DILZ demande 3 arguments: commande refusee
# ANGLE demande 3 arguments: commande refusee
# G demande 2 arguments: commande refusee
# Y demande 1 argument: commande refusee
# ANGLE1 demande 3 arguments: commande refusee
X(A)=1.000000
Y()=7.000000
