Gradient descent on one point with a small initial speed: each move shows the misfit on one rewritten console line, the final misfit follows on that same line. The earlier edition's misfit is so flat that the first move is already below ESTOP.
-- stdin --
ALGO=DG
VITESSEDG=0.000001
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(C)=50
Y(C)=80
D(A,P)=50
D(B,P)=67.08203932499369
D(C,P)=50.99019513592785
RESOUDRE
TERMINER
-- stdout ed=tavelo esc --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
\recart=618832.149693 \recart=57827.496937 \recart=6678.885401 \recart=377.353482 \recart=34.150749 \recart=6.644249 \recart=1.016829 \recart=0.053524 \recart=0.112123 # e = 0.112123
X(P)=39.999426
Y(P)=29.999497
-- stdout ed=tavelo-ancien esc --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
\recart=0.051326 # e = 0.051326
X(P)=50.000000
Y(P)=26.666667
