SURFACE on a rectangle of 100 x 50 m: 5000 m2 = 0.5 ha, perimeter 300 m, whichever way it
turns; a triangle with a typed point P(30, 40): 100 x 40 / 2 = 2000 m2, perimeter 100 + 50 +
sqrt(70^2 + 40^2) = 230.622577 m, no sigma (no PRECISION). Refused, with one line and nothing
created: fewer than three points, a name without coordinates, a point named twice, a crossing
polygon (naming two sides that meet), a side that folds back on the one before, a side through a
vertex. The lines go to the journal.
-- editions --
tavelo
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(C)=100
Y(C)=50
X(D)=0
Y(D)=50
X(E)=50
Y(E)=0
X(P)=30
Y(P)=40
ECRIRE(J.TXT)
SURFACE(A,B,C,D)
SURFACE(D,C,B,A)
SURFACE(A,B,P)
ECRIRE()
SURFACE(A,C,B,D)
SURFACE(A,B)
SURFACE(A,B,Z9)
SURFACE(A,B,A,C)
SURFACE(A,E,B)
SURFACE(E,C,D,A,B)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Surface: 5000.000000 m2 = 0.500000 ha
# Perimetre: 300.000000 m
# Surface: 5000.000000 m2 = 0.500000 ha
# Perimetre: 300.000000 m
# Surface: 2000.000000 m2 = 0.200000 ha
# Perimetre: 230.622577 m
# SURFACE: polygone croise, les cotes A-C et B-D se coupent: commande refusee
# SURFACE demande au moins 3 points: commande refusee
# SURFACE: le point Z9 n'a pas de coordonnees: commande refusee
# SURFACE: le point A est nomme deux fois: commande refusee
# SURFACE: polygone croise, les cotes E-B et B-A se coupent: commande refusee
# SURFACE: polygone croise, les cotes E-C et A-B se coupent: commande refusee
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
X(C)=100.000000
Y(C)=50.000000
X(D)=0.000000
Y(D)=50.000000
X(E)=50.000000
Y(E)=0.000000
X(P)=30.000000
Y(P)=40.000000
-- expect J.TXT --
SURFACE(A,B,C,D)
# Surface: 5000.000000 m2 = 0.500000 ha
# Perimetre: 300.000000 m
SURFACE(D,C,B,A)
# Surface: 5000.000000 m2 = 0.500000 ha
# Perimetre: 300.000000 m
SURFACE(A,B,P)
# Surface: 2000.000000 m2 = 0.200000 ha
# Perimetre: 230.622577 m
ECRIRE()
