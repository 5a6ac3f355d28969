V0C corrects every angle at the station that starts on the reference by V0 minus the bearing of
the reference, and subtracts it from an angle stored the other way round, which gives the same
estimate; an angle at the station that does not touch the reference is left alone.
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
ANGLE(V1,S,V2)=100
V0C(S,R,V1,V2)
DONNEES
NOUVEAU
ANGLE(V1,S,R)=-100.002
ANGLE(R,S,V2)=199.998
V0C(S,R,V1,V2)
DONNEES
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

V0(S,R,V1,V2)=0.001000
# E=0.003000
# V0i(     R)=0.000000 e=0.001000 Te=0.116233  
# V0i(    V1)=-0.002000 e=0.003000 Te=0.116233  
# V0i(    V2)=0.002000 e=0.001000 Te=0.036763  
ANGLE(R,S,V1)=100.003000~0.000000
ANGLE(R,S,V2)=199.999000~0.000000
ANGLE(V1,S,V2)=100.000000~0.000000
V0(S,R,V1,V2)=0.001000
# E=0.003000
# V0i(     R)=0.000000 e=0.001000 Te=0.116233  
# V0i(    V1)=-0.002000 e=0.003000 Te=0.116233  
# V0i(    V2)=0.002000 e=0.001000 Te=0.036763  
ANGLE(V1,S,R)=-100.003000~0.000000
ANGLE(R,S,V2)=199.999000~0.000000
