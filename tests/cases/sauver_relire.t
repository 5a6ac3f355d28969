A file written by SAUVER, read with LIRE in a fresh session: nothing is printed, and the points, the observations (sigma, weight factor, the one set aside) and the settings are those of the saved session.
-- editions --
tavelo
-- file S.TXT --
# Releve de tavelo: 4 points, 6 observations; relire avec LIRE dans une session neuve
SIGMAD=0.10000000000000001
ALGO=PA
X(A)=0
Y(A)=0
Z(A)=101.25
X(B)=100
Y(B)=0
X(P)=-1000000000
X(Q)=-1000000000
D(A,P)=60~0.001
D(B,P)=80~0
COEF=2
D(A,B)=99.989999999999995~0
G(A,B)=100.5~0
ANGLE(A,P,B)=100.09999999999999~0.002
COEF=1.5
D(P,Q)=5~0
ETAT(ECARTEE,4)=1
-- stdin --
LIRE(S.TXT)
POINTS
OBSERVATIONS
SIGMAD?
ALGO?
COEF?
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

X(A)=0.000000
Y(A)=0.000000
Z(A)=101.250000
X(B)=100.000000
Y(B)=0.000000
# 1: D(A,P)=60.000000~0.001000 facteur 1.000000 en usage
# 2: D(B,P)=80.000000~0.101600 (defaut) facteur 1.000000 en usage
# 3: D(A,B)=99.990000~0.102000 (defaut) facteur 2.000000 en usage
# 4: G(A,B)=100.500000~0.003000 (defaut) facteur 2.000000 ecartee
# 5: ANGLE(A,P,B)=100.100000~0.002000 facteur 2.000000 en usage
# 6: D(P,Q)=5.000000~0.100100 (defaut) facteur 1.500000 en usage
# 6 observations, dont 1 ecartee
SIGMAD=0.100000
ALGO=PA
COEF=1.500000
