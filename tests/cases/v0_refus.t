Orientations that cannot be computed soundly are refused with one line naming the point, and
change nothing: no point appended, no angle corrected.
-- stdin --
X(S)=0
Y(S)=0
X(R)=0
Y(R)=100
X(V1)=100
Y(V1)=0
X(T)=0
Y(T)=0
X(H1)=5
ANGLE(R,S,V1)=100.002
V0(S)
V0=3
V0NP?
V0(S,R,W)
V0C(S,R,V1,W)
V0NP(Q,R)
V0(S,H1)
V0(S,R,T)
V0(S,S)
DONNEES
ANGLE(R,S,T)=5
V0C(S,R)
DONNEES
ECRIRECAN(T.TXT)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Indiquer au moins la station et la reference du V0
# Indiquer au moins la station et la reference du V0
# Indiquer au moins la station et la reference du V0
# Point W inconnu: V0 refuse
# Point W inconnu: V0C refuse
# Point Q inconnu: V0NP refuse
# Point H1 inconnu: V0 refuse
# Visee de longueur nulle de S sur T: V0 refuse
# Visee de longueur nulle de S sur S: V0 refuse
ANGLE(R,S,V1)=100.002000~0.000000
# Visee de longueur nulle de S sur T: V0C refuse
ANGLE(R,S,V1)=100.002000~0.000000
ANGLE(R,S,T)=5.000000~0.000000
-- expect T.TXT --
<VASLEK> Liste des points du canevas
 S 0.000000 0.000000 -999.000000 -999.000000 -999.000000 -999.000000 
 R 0.000000 100.000000 -999.000000 -999.000000 -999.000000 -999.000000 
 V1 100.000000 0.000000 -999.000000 -999.000000 -999.000000 -999.000000 
 T 0.000000 0.000000 -999.000000 -999.000000 -999.000000 -999.000000 
 H1 5.000000 -999.000000 -999.000000 -999.000000 -999.000000 -999.000000 
