Coordinates are set one by one (a sigma is ignored, a text without a number gives 0) and POINTS lists what is known, in the order of first mention. The listing, kept in a journal and read back as commands, re-enters the same coordinates to six decimals.
-- stdin --
X(A)=100.1234567
Y(A)=-200.5~3
Z(B)=12.125
X(C)=1e3
Y(C)=abc
D(E,F)=5
ECRIRE(p.txt)
POINTS
ECRIRE()
X(A)=0
Y(A)=0
Z(B)=0
X(C)=0
Y(C)=0
LIRE(P.TXT)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

X(A)=100.123457
Y(A)=-200.500000
Z(B)=12.125000
X(C)=1000.000000
Y(C)=0.000000
X(A)=0.000000
Y(A)=0.000000
Z(B)=0.000000
X(C)=0.000000
Y(C)=0.000000
X(A)=100.123457
Y(A)=-200.500000
Z(B)=12.125000
X(C)=1000.000000
Y(C)=0.000000
-- expect P.TXT --
POINTS
X(A)=100.123457
Y(A)=-200.500000
Z(B)=12.125000
X(C)=1000.000000
Y(C)=0.000000
ECRIRE()
