With every point known there is nothing to correct: the normal matrix is empty, the inverse says so once, and the run ends after one pass leaving the table as it was.
-- stdin --
ALGO=PA
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
D(A,B)=100.5
RESOUDRE
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 0 points inconnus
Matrice non inversible
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
