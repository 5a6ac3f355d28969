Values are read as glibc's strtod reads them, on every build: a text with no number in it (a sign,
a point, a sign before a letter) reads as +0, a minus zero and an underflow below zero as -0,
hexadecimal and exponents as numbers, a comma ends the number, leading blanks are skipped;
INF and NAN are refused. The same for a coordinate, a setting and a standard deviation.
-- stdin --
X(C)=-
X(C)?
X(C)=-e
X(C)?
X(C)=+.
X(C)?
X(C)=-?
X(C)?
X(C)=-.e5
X(C)?
X(C)=-0
X(C)?
X(C)=1e-400
X(C)?
X(C)=-1e-400
X(C)?
X(C)=0x10
X(C)?
X(C)=-0x1p-2
X(C)?
X(C)=1,5
X(C)?
X(C)=  2.5e2
X(C)?
X(C)=7
X(C)=inf
X(C)=-infinity
X(C)=nan
X(C)?
Y(B=-?DB
Y(B)?
H=-e
H?
D(A,B)=5~-e
D(A,C)=6~-.
DONNEES
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

X(C)=0.000000
X(C)=0.000000
X(C)=0.000000
X(C)=0.000000
X(C)=0.000000
X(C)=-0.000000
X(C)=0.000000
X(C)=-0.000000
X(C)=16.000000
X(C)=-0.250000
X(C)=1.000000
X(C)=250.000000
# Nombre non fini: commande refusee
# Nombre non fini: commande refusee
# Nombre non fini: commande refusee
X(C)=7.000000
Y(B)=0.000000
H=0.000000
D(A,B)=5.000000~0.000000
D(A,C)=6.000000~0.000000
