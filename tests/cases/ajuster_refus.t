AJUSTER refuses, with one comment line and nothing changed (POINTS shows P still unknown, the journal no result): no known point; no observation (after NOUVEAU); a point observed once; points observed twice that the observations leave free (two distances from one point: the normal equations are singular), named.
-- editions --
tavelo
-- stdin --
D(A,P)=5
AJUSTER
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
NOUVEAU
AJUSTER
D(A,P)=60
AJUSTER
D(A,P)=60.01
D(A,Q)=30
D(B,Q)=90
D(A,Q)=30.02
AJUSTER
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Aucun point connu: ajustement impossible
# Aucune observation: ajustement impossible
# Ajustement impossible, points observes moins de deux fois: P
# Ajustement impossible, points non determines (equations normales singulieres): P
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
