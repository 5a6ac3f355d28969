With ESTOP at 0 no correction can be shorter than it: the passes are bounded and the stop is reported, the estimate being the converged one.
-- stdin --
ALGO=PA
ESTOP=0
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
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
# PA: arret apres 100 passes, la correction (0.000000) n'est pas descendue sous ESTOP (0.000000)
X(P)=40.000000
Y(P)=30.000000
