A sighting without a stored reading: the console names it, the journal says once per sighting
that readings are missing, and the sighting's bearing enters as its estimate (here far out of
tolerance, so every line is flagged).
-- stdin --
X(S)=0
Y(S)=0
X(R)=0
Y(R)=100
X(V1)=100
Y(V1)=0
X(V3)=-100
Y(V3)=0
ANGLE(R,S,V1)=100.002
ECRIRE(J.TXT)
V0(S,R,V1,V3)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Lecture manquante pour le point V3
V0(S,R,V1,V3)=-33.334000
# E=66.666000
# V0i(     R)=0.000000 e=33.334000 Te=0.103963 TOLERANCE DEPASSEE
# V0i(    V1)=-0.002000 e=33.332000 Te=0.103963 TOLERANCE DEPASSEE
# V0i(    V3)=-100.000000 e=66.666000 Te=0.103963 TOLERANCE DEPASSEE
-- expect J.TXT --
V0(S,R,V1,V3)
# Lectures manquantes pour ce V0
V0(S,R,V1,V3)=-33.334000
E=66.666000
# V0i(R)=0.000000 e=33.334000 Te=0.103963 TOLERANCE DEPASSEE
# V0i(V1)=-0.002000 e=33.332000 Te=0.103963 TOLERANCE DEPASSEE
# V0i(V3)=-100.000000 e=66.666000 Te=0.103963 TOLERANCE DEPASSEE
TERMINER
