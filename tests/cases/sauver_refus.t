SAUVER refused: no file name, a point whose name cannot be typed back (read in lower case from a point list), the journal being kept, a folder that does not exist (the system's reason on standard error). One line each, and a file already there is left as it was.
-- editions --
tavelo
-- file S.TXT --
ancien contenu
-- file P.TXT --
liste
p1 10 20 30
-- stdin --
ECRIRE(J.TXT)
X(A)=1
SAUVER()
SAUVER(J.TXT)
SAUVER(NOTES/S.TXT)
LIRECAN(P.TXT)
SAUVER(S.TXT)
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# SAUVER demande un nom de fichier: commande refusee
# J.TXT est le journal en cours: commande refusee
# Releve non sauve: NOTES/S.TXT ne peut pas etre ecrit
# Point p1: X=10.000000 Y=20.000000 Z=30.000000
# SAUVER: le point p1 ne peut pas etre relu (minuscule, blanc, '_' ou plus de 29 caracteres): commande refusee
-- stderr --
NOTES/S.TXT: No such file or directory
-- expect S.TXT --
ancien contenu
