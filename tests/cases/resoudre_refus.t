Resolutions that cannot run soundly are refused with one comment line and change nothing: no known point (a query then prints the table as it stands). An ALGO naming no algorithm writes INCONNU into the unknown points, the half-known one included; ESTOP=0 runs the bounded number of iterations; sigma 0 settings with distances of 0 give an infinite misfit that no trial improves, so the point stays at the centre.
-- stdin --
D(A,B)=5
RESOUDRE
X(A)?
POINTS
ALGO=XYZ
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(P)=7
D(A,P)=50
RESOUDRE
POINTS
ALGO=SIMULT
ESTOP=0
RESOUDRE
ESTOP=0.0001
NOUVEAU
SIGMAD=0
D(A,R)=0
D(B,R)=0
RESOUDRE
RESIDUS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Aucun point connu: resolution impossible
# Aucun point connu: resolution impossible
X(A)=-1000000000.000000
# 1 points inconnus
X(P)=-1000000000.000000
Y(P)=-1000000000.000000
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
# 1 points inconnus
X(P)=50.000000
Y(P)=0.000000
# 1 points inconnus
X(R)=50.000000
Y(R)=0.000000
D(A,R)=0.000000~0.000000 obs. 50.000000 cal. res=50.000000 TOL.DEP.
D(B,R)=0.000000~0.000000 obs. 50.000000 cal. res=50.000000 TOL.DEP.
# Residu global: 70.710678, ecart: inf
-- stdout ed=tavelo-ancien --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Aucun point connu: resolution impossible
# Aucun point connu: resolution impossible
X(A)=-1000000000.000000
# 1 points inconnus
X(P)=-1000000000.000000
Y(P)=-1000000000.000000
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
# 1 points inconnus
X(P)=50.000000
Y(P)=0.000000
# 1 points inconnus
X(R)=50.000000
Y(R)=0.000000
D(A,R)=0.000000~0.000000 obs. 50.000000 cal. res=50.000000 TOL.DEP.
D(B,R)=0.000000~0.000000 obs. 50.000000 cal. res=50.000000 TOL.DEP.
# Residu global: 70.710678, ecart: 4.500000
