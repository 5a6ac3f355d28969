Weighted orientation of a station, sightings named and taken from the table: the console pads
the names to six columns, the journal writes E= without "# " and the names unpadded.
-- stdin --
ECRIRE(J.TXT)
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
V0(S,R,V1,V2)
V0(S,R)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

V0(S,R,V1,V2)=0.001000
# E=0.003000
# V0i(     R)=0.000000 e=0.001000 Te=0.116233  
# V0i(    V1)=-0.002000 e=0.003000 Te=0.116233  
# V0i(    V2)=0.002000 e=0.001000 Te=0.036763  
V0(S,R)=0.001000
# E=0.003000
# V0i(     R)=0.000000 e=0.001000 Te=0.116233  
# V0i(    V1)=-0.002000 e=0.003000 Te=0.116233  
# V0i(    V2)=0.002000 e=0.001000 Te=0.036763  
-- expect J.TXT --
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
V0(S,R,V1,V2)
V0(S,R,V1,V2)=0.001000
E=0.003000
# V0i(R)=0.000000 e=0.001000 Te=0.116233  
# V0i(V1)=-0.002000 e=0.003000 Te=0.116233  
# V0i(V2)=0.002000 e=0.001000 Te=0.036763  
V0(S,R)
V0(S,R)=0.001000
E=0.003000
# V0i(R)=0.000000 e=0.001000 Te=0.116233  
# V0i(V1)=-0.002000 e=0.003000 Te=0.116233  
# V0i(V2)=0.002000 e=0.001000 Te=0.036763  
TERMINER
