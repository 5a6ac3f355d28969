SAUVER writes the survey as a command file: the settings that differ from start-up, the points in table order with digits enough to read back every double (a point without coordinates as the unknown marker, so that the order is kept), the observations with their sigma and weight factor (COEF set around them as needed), and an observation set aside as such.
-- editions --
tavelo
-- stdin --
SIGMAD=0.1
ALGO=PA
X(A)=0
Y(A)=0
Z(A)=101.25
X(B)=100
Y(B)=0
D(A,P)=60~0.001
D(B,P)=80
COEF=2
D(A,B)=99.99
G(A,B)=100.5
ANGLE(A,P,B)=100.1~0.002
COEF=1.5
ECARTER(4)
D(P,Q)=5
SAUVER(S.TXT)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Observation 4 ecartee: G(A,B)=100.500000~0.000000
# Releve sauve dans S.TXT: 4 points, 6 observations
-- expect S.TXT --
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
