Tolerances of 0 (EPS and TX 0) or infinite (PAIRES 0) give no weighted mean: V0 and V0C are
refused and change nothing, V0NP still runs, and a traverse whose two orientations are refused stores nothing: C stays unknown.
-- stdin --
X(S)=0
Y(S)=0
X(R)=0
Y(R)=100
X(V1)=100
Y(V1)=0
ANGLE(R,S,V1)=100.002
PAIRES=0
V0C(S,R,V1)
V0NP(S,R,V1)
PAIRES=2
EPS=0
TX=0
V0(S,R)
X(F)=100
Y(F)=100
D(R,C)=100
D(C,V1)=100
ANGLE(S,R,C)=300
ANGLE(R,C,V1)=300
ANGLE(C,V1,F)=100
CHEMIN(S,R,C,V1,F)
DONNEES
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Tolerances nulles ou infinies (EPS, TX, PAIRES): V0C refuse
V0(S,R,V1)=-0.001000
# E=0.001000
# V0i(R)=0.000000
# V0i(V1)=-0.002000
# Tolerances nulles ou infinies (EPS, TX, PAIRES): V0 refuse
# Tolerances nulles ou infinies (EPS, TX, PAIRES): V0 refuse
# Tolerances nulles ou infinies (EPS, TX, PAIRES): V0 refuse
ANGLE(R,S,V1)=100.002000~0.000000
D(R,C)=100.000000~0.000000
D(C,V1)=100.000000~0.000000
ANGLE(S,R,C)=300.000000~0.000000
ANGLE(R,C,V1)=300.000000~0.000000
ANGLE(C,V1,F)=100.000000~0.000000
X(S)=0.000000
Y(S)=0.000000
X(R)=0.000000
Y(R)=100.000000
X(V1)=100.000000
Y(V1)=0.000000
X(F)=100.000000
Y(F)=100.000000
