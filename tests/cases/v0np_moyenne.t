Plain mean of the estimates: no tolerances, the names unpadded on both streams.
-- stdin --
X(S)=0
Y(S)=0
X(R)=0
Y(R)=100
X(V1)=100
Y(V1)=0
X(V2)=0
Y(V2)=-200
ANGLE(R,S,V1)=100.002
ANGLE(R,S,V2)=199.998
ECRIRE(J.TXT)
V0NP(S,R,V1,V2)
V0NP(S,R)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

V0(S,R,V1,V2)=0.000000
# E=0.002000
# V0i(R)=0.000000
# V0i(V1)=-0.002000
# V0i(V2)=0.002000
V0(S,R)=0.000000
# E=0.002000
# V0i(R)=0.000000
# V0i(V1)=-0.002000
# V0i(V2)=0.002000
-- expect J.TXT --
V0NP(S,R,V1,V2)
V0(S,R,V1,V2)=0.000000
E=0.002000
# V0i(R)=0.000000
# V0i(V1)=-0.002000
# V0i(V2)=0.002000
V0NP(S,R)
V0(S,R)=0.000000
E=0.002000
# V0i(R)=0.000000
# V0i(V1)=-0.002000
# V0i(V2)=0.002000
TERMINER
