ANNULER undoes the last command that changed the survey and names it, again and again back to the start; RETABLIR redoes; a new change drops what could be redone. A refused command, a query that computes nothing and a report leave no step; a command file read from the console is one step; undoing a resolution gives back the unknown point.
-- editions --
tavelo
-- file F.TXT --
X(B)=100
Y(B)=0
X(C)=36
Y(C)=-100
D(A,P)=60
D(B,P)=80
D(C,P)=52
-- stdin --
ANNULER
RETABLIR
X(A)=0
Y(A)=0
H=5
D(A,B)=100
ANNULER
DONNEES
ANNULER
H?
RETABLIR
H?
X(A)=7
RETABLIR
D(A,B)=1E999
X(A)?
ANNULER
X(A)?
ALGO=PA
LIRE(F.TXT)
RESOUDRE
ANNULER
POINTS
ANNULER
POINTS
DONNEES
RETABLIR
RETABLIR
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Rien a annuler
# Rien a retablir
# Annule: D(A,B)=100
# Annule: H=5
H=0.000000
# Retabli: H=5
H=5.000000
# Rien a retablir
# Nombre non fini: commande refusee
X(A)=7.000000
# Annule: X(A)=7
X(A)=0.000000
# 1 points inconnus
X(P)=36.000000
Y(P)=-48.000000
# Annule: RESOUDRE
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
X(C)=36.000000
Y(C)=-100.000000
# Annule: LIRE(F.TXT)
X(A)=0.000000
Y(A)=0.000000
# Retabli: LIRE(F.TXT)
# Retabli: RESOUDRE
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
X(C)=36.000000
Y(C)=-100.000000
X(P)=36.000000
Y(P)=-48.000000
Z(P)=0.000000
