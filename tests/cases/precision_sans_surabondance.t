One point fixed by two perpendicular distances, nothing to spare: worked by hand. The normal matrix is diag(1/0.01^2, 1/0.02^2), so sx=0.01, sy=0.02 and the major axis (0.02) points north; no redundancy, so no test and every redundancy number 0. The known points A(0,0), B(100,100) give the plot 0.3 * 375/100 = 1.125 pixels per metre: 20 / (0.02 * 1.125) = 888.888889. With the two sigmas swapped after NOUVEAU, the major axis points due east: 100 grads exactly, as angleg gives due east. The lines go to the journal too.
-- editions --
tavelo
-- stdin --
ECRIRE(J.TXT)
X(A)=0
Y(A)=0
X(B)=100
Y(B)=100
D(A,P)=100~0.01
D(B,P)=100~0.02
ALGO=RIEN
RESOUDRE
X(P)=100
Y(P)=0
PRECISION
NOUVEAU
D(A,P)=100~0.02
D(B,P)=100~0.01
PRECISION
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
X(P)=-1000000000.000000
Y(P)=-1000000000.000000
# Precision: 2 observations, 2 inconnues, surabondance 0
# Sigma0 indetermine: aucune surabondance, pas de test
# P: sx=0.010000 sy=0.020000 a=0.020000 b=0.010000 g=0.000000 dx=0.000000 dy=0.000000
# D(A,P) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# D(B,P) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# Ellipses agrandies 888.888889 fois
# Precision: 2 observations, 2 inconnues, surabondance 0
# Sigma0 indetermine: aucune surabondance, pas de test
# P: sx=0.020000 sy=0.010000 a=0.020000 b=0.010000 g=100.000000 dx=0.000000 dy=0.000000
# D(A,P) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# D(B,P) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# Ellipses agrandies 888.888889 fois
-- expect J.TXT --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=100
D(A,P)=100~0.01
D(B,P)=100~0.02
ALGO=RIEN
RESOUDRE
X(P)=-1000000000.000000
Y(P)=-1000000000.000000
X(P)=100
Y(P)=0
PRECISION
# Precision: 2 observations, 2 inconnues, surabondance 0
# Sigma0 indetermine: aucune surabondance, pas de test
# P: sx=0.010000 sy=0.020000 a=0.020000 b=0.010000 g=0.000000 dx=0.000000 dy=0.000000
# D(A,P) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# D(B,P) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# Ellipses agrandies 888.888889 fois
NOUVEAU
D(A,P)=100~0.02
D(B,P)=100~0.01
PRECISION
# Precision: 2 observations, 2 inconnues, surabondance 0
# Sigma0 indetermine: aucune surabondance, pas de test
# P: sx=0.020000 sy=0.010000 a=0.020000 b=0.010000 g=100.000000 dx=0.000000 dy=0.000000
# D(A,P) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# D(B,P) v=0.000000 sv=0.000000 r=0.000000 w=0.000000
# Ellipses agrandies 888.888889 fois
TERMINER
