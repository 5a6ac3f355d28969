Reading a point list: the first line is skipped even when it is a point, names are kept as
written (p1 is not the P1 typed on the console), -999 makes a known coordinate unknown again,
the rest of a line is ignored, points not in the file keep their coordinates, and a last line
without its line end is not used. A file holding only its header changes nothing.
-- file P.TXT noeol --
p0 9 9 9
p1 10.5 20.25 -999
P2 -999 3 4
Q 1 2 3 -999 -999 -999 et la suite
Z9 1 1 1
-- file H.TXT --
<VASLEK> Liste des points du canevas
-- stdin --
X(Q)=50
Y(Q)=60
X(P2)=8
Y(P2)=9
X(R)=1
Y(R)=2
LIRECAN(P.TXT)
X(P1)=5
Y(P1)=6
LIRECAN(H.TXT)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Point p1: X=10.500000 Y=20.250000 Z=-999.000000
# Point P2: X=-999.000000 Y=3.000000 Z=4.000000
# Point Q: X=1.000000 Y=2.000000 Z=3.000000
X(Q)=1.000000
Y(Q)=2.000000
Z(Q)=3.000000
Y(P2)=3.000000
Z(P2)=4.000000
X(R)=1.000000
Y(R)=2.000000
X(p1)=10.500000
Y(p1)=20.250000
X(P1)=5.000000
Y(P1)=6.000000
