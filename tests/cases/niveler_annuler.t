ANNULER and RETABLIR cover the height differences and NIVELER's heights: NIVELER gives
B = 10 + 1.5 = 11.5 with sigma SIGMADH = 0.002; undone, B has no height again; the difference
undone, NIVELER finds none; put back, NIVELER gives the same. A height that NIVELER computed is
not a given one: NIVELER run twice computes it again (1 unknown each time).
-- editions --
tavelo
-- stdin --
Z(A)=10
DH(A,B)=1.5
NIVELER
ANNULER
DH(A,B)?
ANNULER
NIVELER
RETABLIR
NIVELER
NIVELER
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Nivellement: 1 differences, 1 inconnues, surabondance 0
Z(B)=11.500000
# Sigma0 indetermine (surabondance 0)
# B: sz=0.002000
# DH(A,B) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# Annule: NIVELER
# DH: le point B n'a pas de hauteur
# Annule: DH(A,B)=1.5
# NIVELER: aucune denivelee, par exemple DH(A,B)=1.234~0.002
# Retabli: DH(A,B)=1.5
# Nivellement: 1 differences, 1 inconnues, surabondance 0
Z(B)=11.500000
# Sigma0 indetermine (surabondance 0)
# B: sz=0.002000
# DH(A,B) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# Nivellement: 1 differences, 1 inconnues, surabondance 0
Z(B)=11.500000
# Sigma0 indetermine (surabondance 0)
# B: sz=0.002000
# DH(A,B) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
