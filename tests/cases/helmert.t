HELMERT with two common points, worked by hand: the file's east axis, A(0,0) to B(100,0), is
the table's north, A(1000,2000) to B(1000,2100): a bearing of 100 in the file is 0 in the table,
rotation 0 - 100 = -100 grads, scale 0 ppm, X = 1000 - y, Y = 2000 + x; redundancy 0. C(0,50)
lands at (950, 2000) with its height taken as given, D(20,30) at (970, 2020); both are entered
and printed as lines that replay (journal). Refused with one line, nothing entered: a file that
cannot be opened (the system's reason on standard error too), one common point only, common
points that the file puts in one place.
-- editions --
tavelo
-- file LOCAL.CSV --
Nom,Est,Nord,Alt
A,0,0,10
B,100,0
C,0,50,12.5
D,20,30
-- file UN.CSV --
A,5,5
E,1,2
-- file CONFONDUS.CSV --
A,5,5
B,5,5
F,1,2
-- stdin --
X(A)=1000
Y(A)=2000
X(B)=1000
Y(B)=2100
ECRIRE(J.TXT)
HELMERT(LOCAL.CSV)
ECRIRE()
HELMERT(ABSENT.CSV)
HELMERT(UN.CSV)
HELMERT(CONFONDUS.CSV)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Helmert: 2 points communs, 2 points transformes
# Translation: tx=1000.000000 ty=2000.000000
# Rotation: -100.000000 gr
# Echelle: 0.000000 ppm
# Sigma0 indetermine (surabondance 0)
# A: vx=0.000000 vy=0.000000
# B: vx=0.000000 vy=0.000000
X(C)=950.000000
Y(C)=2000.000000
Z(C)=12.500000
X(D)=970.000000
Y(D)=2020.000000
# HELMERT: fichier ABSENT.CSV illisible: commande refusee
# HELMERT: 1 point(s) commun(s) avec UN.CSV, il en faut deux: commande refusee
# HELMERT: les points communs sont en un seul lieu dans CONFONDUS.CSV: commande refusee
X(A)=1000.000000
Y(A)=2000.000000
X(B)=1000.000000
Y(B)=2100.000000
X(C)=950.000000
Y(C)=2000.000000
Z(C)=12.500000
X(D)=970.000000
Y(D)=2020.000000
-- stderr --
ABSENT.CSV: No such file or directory
-- expect J.TXT --
HELMERT(LOCAL.CSV)
# Helmert: 2 points communs, 2 points transformes
# Translation: tx=1000.000000 ty=2000.000000
# Rotation: -100.000000 gr
# Echelle: 0.000000 ppm
# Sigma0 indetermine (surabondance 0)
# A: vx=0.000000 vy=0.000000
# B: vx=0.000000 vy=0.000000
X(C)=950.000000
Y(C)=2000.000000
Z(C)=12.500000
X(D)=970.000000
Y(D)=2020.000000
ECRIRE()
