Bad input for DH, DILZ's heights and NIVELER: one comment line each, nothing stored (DONNEES
and POINTS list nothing after the refused lines; the query creates no point). NIVELER refuses
without differences, with points that no chain ties to a given height (named, and all of them
when no height is given), with a difference whose sigma gives no finite positive weight
(SIGMADH 0 or negative, or a stated sigma so small that its square underflows), and then
changes no height.
-- editions --
tavelo
-- stdin --
NIVELER
DH(A)=1
DH(A,B)=ABC
DH(A,B)=1~-0.001
DH(A,B)=1~X
DH(A,A)=1
DH(A,B)?
DILZ(A,B,98,1.5)=100
DILZ(A,B,98,1.5,1.6,7)=100
DILZ(A,B,98,X,1.6)=100
DILZ(A,B,98,1.5,1E999)=100
DILZ(A,A,98,1.5,1.6)=100
DONNEES
POINTS
DH(A,B)=1.5
DH(C,D)=2
NIVELER
Z(A)=10
NIVELER
SIGMADH=0
Z(C)=5
NIVELER
SIGMADH=-1
NIVELER
SIGMADH=0.002
DH(B,E)=1~1E-200
NIVELER
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# NIVELER: aucune denivelee, par exemple DH(A,B)=1.234~0.002
# DH demande 2 arguments: commande refusee
# DH: valeur non numerique: commande refusee
# DH: ecart-type negatif ou non numerique: commande refusee
# DH: ecart-type negatif ou non numerique: commande refusee
# DH: les deux extremites sont le point A: commande refusee
# DH: le point A n'a pas de hauteur
# DILZ demande 3 arguments, ou 5 avec les hauteurs d'instrument et de voyant: commande refusee
# DILZ demande 3 arguments, ou 5 avec les hauteurs d'instrument et de voyant: commande refusee
# DILZ: hauteur d'instrument non numerique: X: commande refusee
# DILZ: hauteur de voyant non numerique: 1E999: commande refusee
# DILZ: station et point vise confondus (A): commande refusee
# NIVELER refuse: points rattaches a aucune hauteur connue: A B C D
# NIVELER refuse: points rattaches a aucune hauteur connue: C D
# NIVELER refuse: DH(A,B) prend SIGMADH=0.000000, qui n'est pas un ecart-type positif
# NIVELER refuse: DH(A,B) prend SIGMADH=-1.000000, qui n'est pas un ecart-type positif
# NIVELER refuse: DH(B,E) a un ecart-type qui ne donne pas de poids fini
Z(A)=10.000000
Z(C)=5.000000
