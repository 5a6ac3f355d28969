A survey with height differences, read with LIRE in a fresh session: nothing printed; the
differences come back with their sigmas (0: SIGMADH's default) and the one set aside; the heights
come back as computed, so ECRIRECSV writes them and NIVELER takes B and C as unknowns again (not
as given heights), skipping the difference set aside: the same heights as when they were computed
(B = 100 + 1.5, C = B + 0.25).
-- editions --
tavelo
-- file R.TXT --
# Releve de tavelo: 3 points, 0 observations, 3 denivelees; relire avec LIRE dans une session neuve
X(A)=0
Y(A)=0
Z(A)=100
X(B)=10
Y(B)=0
Z(B)=101.5
X(C)=10
Y(C)=10
Z(C)=101.75
DH(A,B)=1.5~0
DH(A,B)=1.625~0.0040000000000000001
DH(B,C)=0.25~0.0030000000000000001
ETAT(ZCALCULE,B)=1
ETAT(ZCALCULE,C)=1
ETAT(ECARTEE,2)=1
-- stdin --
LIRE(R.TXT)
OBSERVATIONS
ECRIRECSV(P.CSV)
NIVELER
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1: DH(A,B)=1.500000~0.002000 (defaut) en usage
# 2: DH(A,B)=1.625000~0.004000 ecartee
# 3: DH(B,C)=0.250000~0.003000 en usage
# 0 observation, dont 0 ecartee; 3 denivelees, dont 1 ecartee
# Nivellement: 2 differences, 2 inconnues, surabondance 0
Z(B)=101.500000
Z(C)=101.750000
# Sigma0 indetermine (surabondance 0)
# B: sz=0.002000
# C: sz=0.003606
# DH(A,B) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# DH(B,C) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
-- expect P.CSV --
NOM,X,Y,Z
A,0.000000,0.000000,100.000000
B,10.000000,0.000000,101.500000
C,10.000000,10.000000,101.750000
