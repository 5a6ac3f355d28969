EXP on known points 50 m from their centre: the first line shows the initial step 100, then the misfit of the fixed test positions; the earlier edition rewrites a progress line after every iteration that goes on. With every point known, a second run prints its two start lines and ends.
-- stdin --
ALGO=EXP
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
D(A,P)=50
D(B,P)=67.08203932499369
ANGLE(A,P,B)=270.48327426059615
RESOUDRE
RESOUDRE
TERMINER
-- stdout ed=tavelo --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
# ex=100.000000
test: e=57315569829218952.000000
X(P)=39.999962
Y(P)=30.000114
# 0 points inconnus
# ex=82.047168
test: e=0.006522
-- stdout ed=tavelo-ancien esc --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
# ex=100.000000
test: e=228498239.020882
\rexm=25.000000 m=0.613508 \rexm=12.500000 m=0.143146 \rexm=6.250000 m=0.036537 \rexm=3.125000 m=0.008825 \rexm=1.562500 m=0.002325 \rexm=0.781250 m=0.000554 \rexm=0.390625 m=0.000145 \rexm=0.195312 m=0.000035 \rexm=0.097656 m=0.000009 \rexm=0.048828 m=0.000002 \rexm=0.024414 m=0.000001 \rexm=0.012207 m=0.000000 \rexm=0.006104 m=0.000000 \rexm=0.003052 m=0.000000 \rexm=0.001526 m=0.000000 \rexm=0.000763 m=0.000000 \rexm=0.000381 m=0.000000 \rexm=0.000191 m=0.000000 X(P)=39.999962
Y(P)=30.000114
# 0 points inconnus
# ex=82.047168
test: e=0.000000
