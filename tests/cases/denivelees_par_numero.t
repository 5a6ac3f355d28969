The height differences are numbered after the observations: OBSERVATIONS lists them (sigma as
entered or SIGMADH's default, no weight factor), ECARTER and REPRENDRE take their numbers, and
NIVELER skips one set aside as if removed. With DH(A,B)=1.6 set aside the loop A-B-C-A of three
legs of sigma 0.002 closes by 1.5 + 0.25 - 1.747 = 0.003: each leg takes v = -0.001, so
Z(B) = 101.499, Z(C) = 101.748; chi2 = 3 (0.001 / 0.002)^2 = 0.75 on 1 degree of freedom,
sigma0 = sqrt(0.75) = 0.866025 in [0.000982, 5.023886] (chi-square quantiles 2.5% and 97.5%);
sz of B and C = 0.002 sqrt(1 x 2 / 3) = 0.001633; each leg's redundancy 1/3, sv = 0.002 / sqrt(3)
= 0.001155, w = -0.001 / 0.001155 = -0.866025. OTER(DH,A,B) takes the differences from A to B
as entered (not DH(B,A)); OTER(n) removes a difference by its number, and the later ones move up.
-- editions --
tavelo
-- stdin --
Z(A)=100
D(A,P)=50
DH(A,B)=1.5
DH(B,C)=0.25
DH(A,B)=1.6~0.004
DH(C,A)=-1.747
OBSERVATIONS
ECARTER(4)
ECARTER(4)
NIVELER
REPRENDRE(4)
OTER(DH,B,A)
OTER(DH,A,B)
OBSERVATIONS
OTER(1)
OTER(2)
OBSERVATIONS
ECARTER(3)
ECARTER(1)
NIVELER
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1: D(A,P)=50.000000~0.003000 (defaut) facteur 1.000000 en usage
# 2: DH(A,B)=1.500000~0.002000 (defaut) en usage
# 3: DH(B,C)=0.250000~0.002000 (defaut) en usage
# 4: DH(A,B)=1.600000~0.004000 en usage
# 5: DH(C,A)=-1.747000~0.002000 (defaut) en usage
# 1 observation, dont 0 ecartee; 4 denivelees, dont 0 ecartee
# Observation 4 ecartee: DH(A,B)=1.600000~0.004000
# Observation 4 deja ecartee: DH(A,B)=1.600000~0.004000
# Nivellement: 3 differences, 2 inconnues, surabondance 1
Z(B)=101.499000
Z(C)=101.748000
# Sigma0=0.866025 chi2=0.750000 [0.000982, 5.023886] accepte
# B: sz=0.001633
# C: sz=0.001633
# DH(A,B) v=-0.001000 sv=0.001155 r=0.333333 w=-0.866025
# DH(B,C) v=-0.001000 sv=0.001155 r=0.333333 w=-0.866025
# DH(C,A) v=-0.001000 sv=0.001155 r=0.333333 w=-0.866025
# Observation 4 reprise: DH(A,B)=1.600000~0.004000
# OTER: aucune denivelee DH(B,A), rien n'est ote
# 2 denivelees DH(A,B) otees
# 1: D(A,P)=50.000000~0.003000 (defaut) facteur 1.000000 en usage
# 2: DH(B,C)=0.250000~0.002000 (defaut) en usage
# 3: DH(C,A)=-1.747000~0.002000 (defaut) en usage
# 1 observation, dont 0 ecartee; 2 denivelees, dont 0 ecartee
# Observation 1 otee: D(A,P)=50.000000~0.000000
# Observation 2 otee: DH(C,A)=-1.747000~0.000000
# 1: DH(B,C)=0.250000~0.002000 (defaut) en usage
# 0 observation, dont 0 ecartee; 1 denivelee, dont 0 ecartee
# ECARTER: 3 ne designe aucune observation (1 a 1)
# Observation 1 ecartee: DH(B,C)=0.250000~0.000000
# NIVELER: aucune denivelee en usage, toutes sont ecartees (REPRENDRE)
