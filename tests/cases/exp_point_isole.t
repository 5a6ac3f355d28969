A point that no observation places (its only distance is to itself) sees every move give the same misfit: none is taken, its step shrinks by four at each visit, and it stays at the centre while P is solved as usual.
-- editions --
tavelo
-- stdin --
ALGO=EXP
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
D(A,P)=50
D(B,P)=67.08203932499369
ANGLE(A,P,B)=270.48327426059615
D(Q,Q)=0
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 2 points inconnus
# ex=100.000000
test: e=57315569829218952.000000
X(P)=39.999962
Y(P)=30.000114
X(Q)=50.000000
Y(Q)=0.000000
