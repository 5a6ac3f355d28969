PRECISION refused, one line each, with nothing in the journal: before any resolution; when the computed points have no position (an ALGO naming no algorithm) or one of them has a single distance (the undetermined points named, by cause: no position; a single distance; P moved to (40, 0) on the line of A and B, its two stations, where its distances both pull along that line; no NaN); after NOUVEAU.
-- editions --
tavelo
-- stdin --
ECRIRE(J.TXT)
PRECISION
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
D(A,P)=50~0.01
D(B,P)=67.082039~0.01
D(A,Q)=30~0.01
ALGO=RIEN
RESOUDRE
PRECISION
X(P)=40
Y(P)=30
X(Q)=0
Y(Q)=30
PRECISION
Y(P)=0
PRECISION
NOUVEAU
PRECISION
ECRIRE()
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# PRECISION: aucun point calcule, lancez d'abord RESOUDRE ou CALCULER
# 2 points inconnus
X(P)=-1000000000.000000
Y(P)=-1000000000.000000
X(Q)=-1000000000.000000
Y(Q)=-1000000000.000000
# PRECISION refusee: points non determines par les observations: P Q
# PRECISION refusee: points observes moins de deux fois: Q
# PRECISION refusee: points observes moins de deux fois: Q
# PRECISION refusee: position degeneree (sur la ligne de ses stations): P
# PRECISION: aucune observation
-- expect J.TXT --
PRECISION
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
D(A,P)=50~0.01
D(B,P)=67.082039~0.01
D(A,Q)=30~0.01
ALGO=RIEN
RESOUDRE
X(P)=-1000000000.000000
Y(P)=-1000000000.000000
X(Q)=-1000000000.000000
Y(Q)=-1000000000.000000
PRECISION
X(P)=40
Y(P)=30
X(Q)=0
Y(Q)=30
PRECISION
Y(P)=0
PRECISION
NOUVEAU
PRECISION
ECRIRE()
