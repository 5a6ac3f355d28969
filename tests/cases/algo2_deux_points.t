Algorithm 2 visits P and Q in turn, one diagonal move per iteration with one shared step, until the step is below ESTOP: both land within a ten-thousandth of their true places (40, 30) and (60, 50).
-- stdin --
ALGO=2
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(C)=50
Y(C)=80
D(A,P)=50
D(B,P)=67.08203932499369
D(C,P)=50.99019513592785
D(P,Q)=28.284271247461902
D(B,Q)=64.03124237432849
D(C,Q)=31.622776601683793
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 2 points inconnus
X(P)=40.000036
Y(P)=30.000023
X(Q)=60.000070
Y(Q)=50.000057
