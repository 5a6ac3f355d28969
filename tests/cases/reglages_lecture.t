Setting values are read leniently: the leading number, 0 without one; the argument list is ignored; ALGO keeps any text.
-- stdin --
H=12~3
H?
EPS(1)=0.002
EPS?
algo=dg
ALGO?
VARSIM=1.7
VARSIM?
VARSIM=1
VARSIM?
SIGMAD=abc
SIGMAD?
H
H=?
ALGO=XYZ
ALGO?
COEF=-2.5e1x
COEF?
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

H=12.000000
EPS=0.002000
ALGO=DG
VARSIM=1
VARSIM=1
SIGMAD=0.000000
H=0.000000
ALGO=XYZ
COEF=-25.000000
