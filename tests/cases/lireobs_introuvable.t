Observation files that cannot be opened are reported on standard error with their name, and the
table is not touched.
-- stdin --
D(A,B)=10
LIREOBS(ABSENT.TXT)
ECRIREOBS(NOPE/O.TXT)
ECRIREOBS(.)
DONNEES
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

D(A,B)=10.000000~0.000000
-- stderr --
ABSENT.TXT: No such file or directory
NOPE/O.TXT: No such file or directory
.: Is a directory
