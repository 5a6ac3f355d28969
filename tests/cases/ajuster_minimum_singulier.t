AJUSTER refuses when the observations determine the points in general but leave one of them free at the only minimum there is: P on the line through A and B, at 40 from A and 60 from B, where both distances move it along that line only. The line names the point, says that the minimum found is singular, and nothing changes.
-- editions --
tavelo
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=0
D(A,P)=40
D(B,P)=60
AJUSTER
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Ajustement impossible, equations normales singulieres au minimum trouve: P
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=0.000000
