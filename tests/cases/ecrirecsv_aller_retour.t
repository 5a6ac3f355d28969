ECRIRECSV writes the known points under a header, six decimals, an empty Z where the height is
not known, a name holding the separator or a quote quoted; points without x or y are left out.
LIRECSV reads the file back to the same coordinates: writing again gives the same bytes. A
name that cannot be typed (read from a point-list file) is written but not read back, and a
lower-case one comes back upper-cased, as a point of its own.
-- editions --
tavelo
-- file NOMS.TXT --
entete
 a,b 10 20 30
 q"x 1 2 -999
 low 3 4 5
-- stdin --
X(A)=1.5
Y(A)=-2.25
Z(A)=100.125
X(B)=1000000.123456
Y(B)=2000000.654321
X(C.1/2)=-999
Y(C.1/2)=-0.0000004
Z(C.1/2)=-999
D(A,N)=5
X(M)=7
LIRECAN(NOMS.TXT)
ECRIRECSV(A.CSV)
X(A)=0
Y(A)=0
Z(A)=0
X(B)=0
Y(C.1/2)=5
LIRECSV(A.CSV)
ECRIRECSV(B.CSV)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Point a,b: X=10.000000 Y=20.000000 Z=30.000000
# Point q"x: X=1.000000 Y=2.000000 Z=-999.000000
# Point low: X=3.000000 Y=4.000000 Z=5.000000
# Point A: X=1.500000 Y=-2.250000 Z=100.125000
# Point B: X=1000000.123456 Y=2000000.654321
# Point C.1/2: X=-999.000000 Y=-0.000000 Z=-999.000000
# A.CSV, ligne 5: nom de point invalide (1 a 29 lettres, chiffres, '.', '\', '/' ou '-'), ligne ignoree
# A.CSV, ligne 6: nom de point invalide (1 a 29 lettres, chiffres, '.', '\', '/' ou '-'), ligne ignoree
# Point LOW: X=3.000000 Y=4.000000 Z=5.000000
X(A)=1.500000
Y(A)=-2.250000
Z(A)=100.125000
X(B)=1000000.123456
Y(B)=2000000.654321
X(C.1/2)=-999.000000
Y(C.1/2)=-0.000000
Z(C.1/2)=-999.000000
X(M)=7.000000
X(a,b)=10.000000
Y(a,b)=20.000000
Z(a,b)=30.000000
X(q"x)=1.000000
Y(q"x)=2.000000
X(low)=3.000000
Y(low)=4.000000
Z(low)=5.000000
X(LOW)=3.000000
Y(LOW)=4.000000
Z(LOW)=5.000000
-- expect A.CSV --
NOM,X,Y,Z
A,1.500000,-2.250000,100.125000
B,1000000.123456,2000000.654321,
C.1/2,-999.000000,-0.000000,-999.000000
"a,b",10.000000,20.000000,30.000000
"q""x",1.000000,2.000000,
low,3.000000,4.000000,5.000000
-- expect B.CSV --
NOM,X,Y,Z
A,1.500000,-2.250000,100.125000
B,1000000.123456,2000000.654321,
C.1/2,-999.000000,-0.000000,-999.000000
"a,b",10.000000,20.000000,30.000000
"q""x",1.000000,2.000000,
low,3.000000,4.000000,5.000000
LOW,3.000000,4.000000,5.000000
