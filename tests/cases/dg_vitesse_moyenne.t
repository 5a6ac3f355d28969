With no initial speed set, DG starts each move at the mean distance of the known points; in the earlier edition's misfit that converges in ten passes.
-- editions --
tavelo-ancien
-- stdin --
ALGO=DG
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
-- stdout esc --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
\recart=0.001085 \recart=0.000081 \recart=0.000007 \recart=0.000001 \recart=0.000000 \recart=0.000000 \recart=0.000000 \recart=0.000000 \recart=0.000000 \recart=0.000000 # e = 0.000000
X(P)=39.999196
Y(P)=29.999115
