Reference due south: estimates fall on both sides of +-200 and are brought into the branch of the
reference's bearing (200) before the mean, so V0 is 200.000333 and not a mean of -200 and 200.
-- stdin --
X(S)=0
Y(S)=0
X(R)=0
Y(R)=-100
X(V1)=100
Y(V1)=0
X(V2)=-100
Y(V2)=0
ANGLE(R,S,V1)=300.001
ANGLE(R,S,V2)=99.998
V0(S,R,V1,V2)
V0NP(S,R)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

V0(S,R,V1,V2)=200.000333
# E=0.001667
# V0i(     R)=200.000000 e=0.000333 Te=0.103963  
# V0i(    V1)=199.999000 e=0.001333 Te=0.103963  
# V0i(    V2)=200.002000 e=0.001667 Te=0.103963  
V0(S,R)=200.000333
# E=0.001667
# V0i(R)=200.000000
# V0i(V1)=199.999000
# V0i(V2)=200.002000
