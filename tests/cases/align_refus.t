ALIGN without its two end points, with ends in one place, with an end that no command has named,
or with a number that is not finite, or whose positions overflow, is refused with one line and stores nothing; so is an end
that the resolution run for it leaves unknown (here no algorithm runs).
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(C)=0
Y(C)=0
ALIGN(A)
ALIGN=5
ALIGN(A,A,100,P,1,1)
ALIGN(A,C,0,P,1,1)
ALIGN(A,W,100,P,1,1)
ALIGN(A,B,INF,P,1,1)
ALIGN(A,B,100,P,NAN,1)
ALIGN(A,B,1E-320,Q,1,1,P,0,0)
ALIGN(A,B,0.5,Q,1E308,0)
D(A,U)=5
ALGO=XYZ
ALIGN(U,B,0,P,1,1)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# ALIGN demande au moins 2 arguments: commande refusee
# ALIGN demande au moins 2 arguments: commande refusee
# Points A et A confondus: ALIGN refuse
# Points A et C confondus: ALIGN refuse
# Point W inconnu: ALIGN refuse
# Nombre INF invalide: ALIGN refuse
# Nombre NAN invalide: ALIGN refuse
# Align. A-B: dist. mesuree=0.000000, calculee=100.000000, ecart=-100.000000
# Position de Q non finie: ALIGN refuse
# Align. A-B: dist. mesuree=0.500000, calculee=100.000000, ecart=-99.500000
# Position de Q non finie: ALIGN refuse
# 1 points inconnus
# Point U inconnu: ALIGN refuse
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
X(C)=0.000000
Y(C)=0.000000
