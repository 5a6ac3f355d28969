IMPLANTER from S(1000, 2000) oriented on R(1100, 2100), by hand with the stored circle
constant: the bearing of R is atan(1) x 200 / 3.1415926 = 50.0000009 grads, of P1 due east 100,
of P2 due south 200, of P3 (-30, +30 from S) 400 - 50.0000009 = 349.9999991; the angles from R
are the bearings less R's, in [0, 400): 49.999999, 149.999999, 299.999998, and 0 for R itself;
P3 at sqrt(30^2 + 30^2) = 42.426407 m. Comment lines, in the journal too, and nothing stored
(DONNEES lists nothing). Refused by name: a point without coordinates, a reference or a point in
the station's place; fewer than three arguments.
-- editions --
tavelo
-- stdin --
X(S)=1000
Y(S)=2000
X(R)=1100
Y(R)=2100
X(P1)=1100
Y(P1)=2000
X(P2)=1000
Y(P2)=1950
X(P3)=970
Y(P3)=2030
X(P4)=1000
Y(P4)=2000
ECRIRE(J.TXT)
IMPLANTER(S,R,P1,P2,P3,R)
ECRIRE()
IMPLANTER(S,R)
IMPLANTER(S,R,P9)
IMPLANTER(S,P4,P1)
IMPLANTER(S,R,P1,P4)
DONNEES
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# P1: angle=49.999999 distance=100.000000 gisement=100.000000
# P2: angle=149.999999 distance=50.000000 gisement=200.000000
# P3: angle=299.999998 distance=42.426407 gisement=349.999999
# R: angle=0.000000 distance=141.421356 gisement=50.000001
# IMPLANTER demande la station, la reference et au moins un point: commande refusee
# IMPLANTER: le point P9 n'a pas de coordonnees: commande refusee
# IMPLANTER: le point P4 est a la place de la station S: commande refusee
# IMPLANTER: le point P4 est a la place de la station S: commande refusee
-- expect J.TXT --
IMPLANTER(S,R,P1,P2,P3,R)
# P1: angle=49.999999 distance=100.000000 gisement=100.000000
# P2: angle=149.999999 distance=50.000000 gisement=200.000000
# P3: angle=299.999998 distance=42.426407 gisement=349.999999
# R: angle=0.000000 distance=141.421356 gisement=50.000001
ECRIRE()
