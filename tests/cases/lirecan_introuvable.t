Point-list files that cannot be opened, or read, are reported on standard error with their
name; nothing else is printed and the table is not touched.
-- stdin --
X(A)=1
Y(A)=2
LIRECAN(ABSENT.TXT)
ECRIRECAN(NOPE/X.TXT)
LIRECAN(.)
ECRIRECAN(.)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

X(A)=1.000000
Y(A)=2.000000
-- stderr --
ABSENT.TXT: No such file or directory
NOPE/X.TXT: No such file or directory
.: Is a directory
.: Is a directory
-- absent NOPE --
