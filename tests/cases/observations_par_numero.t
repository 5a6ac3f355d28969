Observations by number: OBSERVATIONS lists each with its number, the sigma entered or the default it takes, the weight factor and whether it is in use; ECARTER sets one aside (DONNEES skips it, it keeps its number), REPRENDRE takes it back; OTER removes one by number or every one of a kind between points (a distance either way, an angle and a bearing as entered), the later ones moving up. Bad numbers and forms that match nothing are one line each and change nothing.
-- editions --
tavelo
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
D(A,P)=60
D(B,P)=80~0.01
D(P,A)=60.03
G(A,P)=150
ANGLE(A,P,B)=100~0.002
COEF=2
D(A,B)=100
OBSERVATIONS
ECARTER(2)
DONNEES
REPRENDRE(2)
OTER(D,A,P)
OBSERVATIONS
OTER(ANGLE,B,P,A)
OTER(ANGLE,A,P,B)
OTER(G,P,A)
OTER(1)
ECARTER(2)
ECARTER(2)
REPRENDRE(1)
OTER(3)
OTER(0)
OTER(1.5)
ECARTER(-1)
REPRENDRE(A)
OTER(X,A,P)
OTER(D,A)
OTER()
ECARTER(1,2)
OBSERVATIONS
NOUVEAU
OBSERVATIONS
ECARTER(1)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1: D(A,P)=60.000000~0.003200 (defaut) facteur 1.000000 en usage
# 2: D(B,P)=80.000000~0.010000 facteur 1.000000 en usage
# 3: D(P,A)=60.030000~0.003201 (defaut) facteur 1.000000 en usage
# 4: G(A,P)=150.000000~0.003000 (defaut) facteur 1.000000 en usage
# 5: ANGLE(A,P,B)=100.000000~0.002000 facteur 1.000000 en usage
# 6: D(A,B)=100.000000~0.004000 (defaut) facteur 2.000000 en usage
# 6 observations, dont 0 ecartee
# Observation 2 ecartee: D(B,P)=80.000000~0.010000
D(A,P)=60.000000~0.000000
D(P,A)=60.030000~0.000000
ANGLE(A,P,B)=100.000000~0.002000
D(A,B)=100.000000~0.000000
# Observation 2 reprise: D(B,P)=80.000000~0.010000
# 2 observations D(A,P) otees
# 1: D(B,P)=80.000000~0.010000 facteur 1.000000 en usage
# 2: G(A,P)=150.000000~0.003000 (defaut) facteur 1.000000 en usage
# 3: ANGLE(A,P,B)=100.000000~0.002000 facteur 1.000000 en usage
# 4: D(A,B)=100.000000~0.004000 (defaut) facteur 2.000000 en usage
# 4 observations, dont 0 ecartee
# OTER: aucune observation ANGLE(B,P,A), rien n'est ote
# 1 observation ANGLE(A,P,B) otee
# OTER: aucune observation G(P,A), rien n'est ote
# Observation 1 otee: D(B,P)=80.000000~0.010000
# Observation 2 ecartee: D(A,B)=100.000000~0.000000
# Observation 2 deja ecartee: D(A,B)=100.000000~0.000000
# Observation 1 deja en usage: G(A,P)=150.000000~0.000000
# OTER: 3 ne designe aucune observation (1 a 2)
# OTER: 0 ne designe aucune observation (1 a 2)
# OTER: 1.5 n'est pas un numero d'observation (un entier de 1 a 2)
# ECARTER: -1 n'est pas un numero d'observation (un entier de 1 a 2)
# REPRENDRE: A n'est pas un numero d'observation (un entier de 1 a 2)
# OTER: X n'est pas un genre d'observation (D, ANGLE, G ou DH)
# OTER(D,...) demande 2 points: commande refusee
# OTER demande un numero d'observation: commande refusee
# ECARTER demande un seul numero d'observation: commande refusee
# 1: G(A,P)=150.000000~0.003000 (defaut) facteur 1.000000 en usage
# 2: D(A,B)=100.000000~0.004000 (defaut) facteur 2.000000 ecartee
# 2 observations, dont 1 ecartee
# 0 observation, dont 0 ecartee
# ECARTER: aucune observation, 1 n'en designe aucune
