A file that cannot be read or written is reported with its name and the one reason for its cause,
whichever command met it: a directory is a directory to read and to write, a missing file or
folder is missing; nothing else is printed and the session goes on.
-- editions --
tavelo
-- file D/GARDE.TXT --
garde
-- stdin --
X(A)=1
Y(A)=2
LIRE(D)
LIRECAN(D)
LIREOBS(D)
LIRECSV(D)
ECRIRECAN(D)
ECRIREOBS(D)
ECRIRECSV(D)
ECRIREDESSIN(D)
LIRE(NON.TXT)
LIRECAN(NON.TXT)
LIREOBS(NON.TXT)
LIRECSV(NON.TXT)
ECRIRECAN(NON/X.TXT)
ECRIREOBS(NON/X.TXT)
LIRECAN(NON/X.TXT)
X(A)?
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

X(A)=1.000000
-- stderr --
D: Is a directory
D: Is a directory
D: Is a directory
D: Is a directory
D: Is a directory
D: Is a directory
D: Is a directory
D: Is a directory
NON.TXT: No such file or directory
NON.TXT: No such file or directory
NON.TXT: No such file or directory
NON.TXT: No such file or directory
NON/X.TXT: No such file or directory
NON/X.TXT: No such file or directory
NON/X.TXT: No such file or directory
-- expect D/GARDE.TXT --
garde
