A query resolves first when one of its points is not known (a name never used is appended and resolved), and prints the value from the table as it then stands. With known A (0,0) and B (100,0) the centre is (50,0), 50 m from A, where P and the unobserved NEW stay. Bearings print in [-200, 200): due east 100, due west -100, due south -200. Z of a known point with no height resolves (nothing to do) and prints INCONNU; a solved point's z is the centre's 0. Every answer goes to the journal.
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
D(A,P)=50
ECRIRE(j.txt)
X(NEW)?
Y(NEW)?
D(P,NEW)?
G(A,Q)?
G(Q,A)?
X(S)=0
Y(S)=-10
G(A,S)?
ANGLE(B,A,S)?
ANGLE(S,A,B)?
Z(A)?
Z(P)?
DILZ(A,B,90)?
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 2 points inconnus
X(NEW)=50.000000
Y(NEW)=0.000000
D(P,NEW)=0.000000
# 1 points inconnus
G(A,Q)=100.000000
G(Q,A)=-100.000000
G(A,S)=-200.000000
ANGLE(B,A,S)=100.000000
ANGLE(S,A,B)=300.000000
# 0 points inconnus
Z(A)=-1000000000.000000
Z(P)=0.000000
D(A,B)=100.000000
-- expect J.TXT --
X(NEW)?
X(NEW)=50.000000
Y(NEW)?
Y(NEW)=0.000000
D(P,NEW)?
D(P,NEW)=0.000000
G(A,Q)?
G(A,Q)=100.000000
G(Q,A)?
G(Q,A)=-100.000000
X(S)=0
Y(S)=-10
G(A,S)?
G(A,S)=-200.000000
ANGLE(B,A,S)?
ANGLE(B,A,S)=100.000000
ANGLE(S,A,B)?
ANGLE(S,A,B)=300.000000
Z(A)?
Z(A)=-1000000000.000000
Z(P)?
Z(P)=0.000000
DILZ(A,B,90)?
D(A,B)=100.000000
TERMINER
