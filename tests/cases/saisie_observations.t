Observations are stored as typed (slope distances reduced with H and CL) and DONNEES lists distances and angles, vertex in the middle, with the stored sigma; bearings are not listed. New names are appended in lookup order: ANGLE looks up its vertex first.
-- stdin --
ANGLE(P,Q,R)=50~0.001
D(A,B)=100.5~0.01
D(A,B)=100
G(A,B)=250~0.002
DILZ(A,B,100)=100
DILZ(A,B,90)=1000
H=500
DILZ(A,B,90)=1000
CL=-5
DILZ(A,B,90)=1000~0.02
H=0
CL=0
DILZ(A,B,300)=100
DILZ(A,B,0)=100
DILZ(A,B,90)=0
ANGLE(A,B,C)=450
DONNEES
X(P)=1
X(Q)=2
X(R)=3
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

ANGLE(P,Q,R)=50.000000~0.001000
D(A,B)=100.500000~0.010000
D(A,B)=100.000000~0.000000
D(A,B)=100.000000~0.000000
D(A,B)=987.678162~0.000000
D(A,B)=987.600741~0.000000
D(A,B)=987.551361~0.020000
D(A,B)=100.000000~0.000000
D(A,B)=0.000000~0.000000
D(A,B)=0.000000~0.000000
ANGLE(A,B,C)=450.000000~0.000000
X(Q)=2.000000
X(P)=1.000000
X(R)=3.000000
