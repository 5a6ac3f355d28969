The exchange files that cannot be opened, read or written are reported on standard error with
their name, as the point-list file is, and the table is not touched; ECRIREDXF and ECRIRECSV
naming the journal or the command file being read are refused and leave it as it was.
-- editions --
tavelo
-- file CMD.TXT --
ECRIRECSV(CMD.TXT)
ECRIREDXF(CMD.TXT)
-- stdin --
X(A)=1
Y(A)=2
LIRECSV(ABSENT.CSV)
LIRECSV(.)
ECRIRECSV(NOPE/X.CSV)
ECRIREDXF(NOPE/X.DXF)
ECRIRECSV(.)
ECRIREDXF(.)
ECRIRE(J.TXT)
ECRIRECSV(J.TXT)
ECRIREDXF(J.TXT)
ECRIRE()
LIRE(CMD.TXT)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# J.TXT est le journal en cours: commande refusee
# J.TXT est le journal en cours: commande refusee
# CMD.TXT est le fichier de commandes en cours de lecture: commande refusee
# CMD.TXT est le fichier de commandes en cours de lecture: commande refusee
X(A)=1.000000
Y(A)=2.000000
-- stderr --
ABSENT.CSV: No such file or directory
.: Is a directory
NOPE/X.CSV: No such file or directory
NOPE/X.DXF: No such file or directory
.: Is a directory
.: Is a directory
-- expect J.TXT --
ECRIRECSV(J.TXT)
ECRIREDXF(J.TXT)
ECRIRE()
-- expect CMD.TXT --
ECRIRECSV(CMD.TXT)
ECRIREDXF(CMD.TXT)
-- absent NOPE --
