A height that nobody gave is not written: P, computed by a resolution, has the height 0 that POINTS and Z(P)? show as before, but ECRIRECSV leaves its height empty, as for B, whose height is not known; a height given (C, at 0) or typed afterwards is written.
-- editions --
tavelo
-- stdin --
ALGO=PA
X(A)=0
Y(A)=0
Z(A)=101.25
X(B)=100
Y(B)=0
X(C)=36
Y(C)=-100
Z(C)=0
D(A,P)=60
D(B,P)=80
D(C,P)=52
RESOUDRE
POINTS
Z(P)?
ECRIRECSV(C1.CSV)
Z(P)=12.5
ECRIRECSV(C2.CSV)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
X(P)=36.000000
Y(P)=-48.000000
X(A)=0.000000
Y(A)=0.000000
Z(A)=101.250000
X(B)=100.000000
Y(B)=0.000000
X(C)=36.000000
Y(C)=-100.000000
Z(C)=0.000000
X(P)=36.000000
Y(P)=-48.000000
Z(P)=0.000000
Z(P)=0.000000
-- expect C1.CSV --
NOM,X,Y,Z
A,0.000000,0.000000,101.250000
B,100.000000,0.000000,
C,36.000000,-100.000000,0.000000
P,36.000000,-48.000000,
-- expect C2.CSV --
NOM,X,Y,Z
A,0.000000,0.000000,101.250000
B,100.000000,0.000000,
C,36.000000,-100.000000,0.000000
P,36.000000,-48.000000,12.500000
