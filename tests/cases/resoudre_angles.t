Two unknown points tied by distances, angles and a bearing, solved in successive then (after making them unknown again) simultaneous variation; the earlier edition's fixed divisors lead its successive search elsewhere. The result lines go to the journal, the header does not. Expected coordinates from an independent calculation of the search (tests/outils/simult_ref.py).
-- stdin --
X(A)=0
Y(A)=0
X(B)=200
Y(B)=0
ECRIRE(j.txt)
D(A,P)=94.339811
D(P,Q)=100.498756
D(Q,B)=102.956301
ANGLE(B,A,P)=335.561538
ANGLE(P,Q,B)=274.062208
G(P,Q)=93.654898
RESOUDRE
ECRIRE()
X(P)=-1E9
X(Q)=-1E9
VARSIM=1
RESOUDRE
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 2 points inconnus
X(P)=49.999905
Y(P)=80.000019
X(Q)=149.999905
Y(Q)=90.000057
# 2 points inconnus
X(P)=50.000000
Y(P)=79.999924
X(Q)=150.000000
Y(Q)=89.999962
-- stdout ed=tavelo-ancien --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 2 points inconnus
X(P)=50.000000
Y(P)=79.999924
X(Q)=150.000000
Y(Q)=89.999962
# 2 points inconnus
X(P)=50.000000
Y(P)=79.999924
X(Q)=150.000000
Y(Q)=89.999962
-- expect J.TXT ed=tavelo --
D(A,P)=94.339811
D(P,Q)=100.498756
D(Q,B)=102.956301
ANGLE(B,A,P)=335.561538
ANGLE(P,Q,B)=274.062208
G(P,Q)=93.654898
RESOUDRE
X(P)=49.999905
Y(P)=80.000019
X(Q)=149.999905
Y(Q)=90.000057
ECRIRE()
-- expect J.TXT ed=tavelo-ancien --
D(A,P)=94.339811
D(P,Q)=100.498756
D(Q,B)=102.956301
ANGLE(B,A,P)=335.561538
ANGLE(P,Q,B)=274.062208
G(P,Q)=93.654898
RESOUDRE
X(P)=50.000000
Y(P)=79.999924
X(Q)=150.000000
Y(Q)=89.999962
ECRIRE()
