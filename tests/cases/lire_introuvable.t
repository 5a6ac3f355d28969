LIRE of a file that cannot be opened: the error report on standard error, then reading goes on from the current source.
-- file A.TXT --
LIRE(ABSENT.TXT)
H=7
-- stdin --
lire(absent.txt)
LIRE(A.TXT)
H?
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

H=7.000000
-- stderr --
ABSENT.TXT: No such file or directory
ABSENT.TXT: No such file or directory
