CSIP1(0,10) takes every point whose name reads as an integer from 0 to 10: names that do not start with a digit read 0, so the known A, B, C are recomputed too (their exact distances keep them in place; a distance to a point still unknown proposes no move), then P, then 05, which no observation ties to a known point and so stays at the centre of the points then known, P included. 12 is out of the range.
-- editions --
tavelo
-- stdin --
ALGO=29
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
X(C)=50
Y(C)=80
D(A,B)=100
D(A,C)=94.33981132056604
D(B,C)=94.33981132056604
D(A,P)=50
D(B,P)=67.08203932499369
D(C,P)=50.99019513592785
D(12,05)=10
CSIP1(0,10)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Calcul des points 0 a 10
# calcul des points 0 a 10
# point 0=A : ### point 0=A connu: 1
# point 0=B : ### point 1=B connu: 1
# point 0=C : ### point 2=C connu: 1
# point 0=P : ### point 3=P connu: 0
# point 12=12 :  non
# point 5=05 : ### point 5=05 connu: 0
### point 0=A connu: 1
# Calcul du point inconnu A
# Calcul termine
X(A)=0.000000
Y(A)=0.000000
### point 1=B connu: 1
# Calcul du point inconnu B
# Calcul termine
X(B)=100.000000
Y(B)=0.000000
### point 2=C connu: 1
# Calcul du point inconnu C
# Calcul termine
X(C)=50.000000
Y(C)=80.000000
### point 3=P connu: 0
# Calcul du point inconnu P
# Calcul termine
X(P)=40.033386
Y(P)=29.971305
### point 5=05 connu: 0
# Calcul du point inconnu 05
# Calcul termine
X(05)=47.508346
Y(05)=27.492826
