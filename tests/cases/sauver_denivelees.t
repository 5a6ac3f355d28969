SAUVER writes the height differences after the observations, each with its sigma as entered (0:
SIGMADH applies), the one set aside by its number, and the heights that NIVELER computed as
computed (ETAT(ZCALCULE,P)=1). NIVELER on A given (100) and the two differences in use, no
redundancy: B = 100 + 1.5, C = B + 0.25, sz(C) = sqrt(0.002^2 + 0.003^2) = 0.003606. ECRIRECSV
writes a computed height (an empty Z before NIVELER and after it is undone: neither given nor
computed), and again once it is redone; undoing ECARTER takes the difference back.
-- editions --
tavelo
-- stdin --
X(A)=0
Y(A)=0
Z(A)=100
X(B)=10
Y(B)=0
X(C)=10
Y(C)=10
DH(A,B)=1.5
DH(A,B)=1.625~0.004
DH(B,C)=0.25~0.003
ECARTER(2)
NIVELER
SAUVER(S.TXT)
ECRIRECSV(P.CSV)
ANNULER
ECRIRECSV(Q.CSV)
RETABLIR
ECRIRECSV(R.CSV)
ANNULER
ANNULER
OBSERVATIONS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Observation 2 ecartee: DH(A,B)=1.625000~0.004000
# Nivellement: 2 differences, 2 inconnues, surabondance 0
Z(B)=101.500000
Z(C)=101.750000
# Sigma0 indetermine (surabondance 0)
# B: sz=0.002000
# C: sz=0.003606
# DH(A,B) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# DH(B,C) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# Releve sauve dans S.TXT: 3 points, 0 observations, 3 denivelees
# Annule: NIVELER
# Retabli: NIVELER
# Annule: NIVELER
# Annule: ECARTER(2)
# 1: DH(A,B)=1.500000~0.002000 (defaut) en usage
# 2: DH(A,B)=1.625000~0.004000 en usage
# 3: DH(B,C)=0.250000~0.003000 en usage
# 0 observation, dont 0 ecartee; 3 denivelees, dont 0 ecartee
-- expect S.TXT --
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
-- expect P.CSV --
NOM,X,Y,Z
A,0.000000,0.000000,100.000000
B,10.000000,0.000000,101.500000
C,10.000000,10.000000,101.750000
-- expect Q.CSV --
NOM,X,Y,Z
A,0.000000,0.000000,100.000000
B,10.000000,0.000000,
C,10.000000,10.000000,
-- expect R.CSV --
NOM,X,Y,Z
A,0.000000,0.000000,100.000000
B,10.000000,0.000000,101.500000
C,10.000000,10.000000,101.750000
