ECRIRECSV quotes a name that holds any separator LIRECSV may take (here ';', in a name read from a point-list file), so that a first line holding it does not make the reader take ';' for the whole file: reading the file back refuses only that name, which cannot be typed, and restores the other point.
-- editions --
tavelo
-- file N.TXT --
entete
 a;b 10 20 30
 C 1 2 3
-- stdin --
LIRECAN(N.TXT)
ECRIRECSV(O.CSV)
X(C)=0
LIRECSV(O.CSV)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Point a;b: X=10.000000 Y=20.000000 Z=30.000000
# Point C: X=1.000000 Y=2.000000 Z=3.000000
# O.CSV, ligne 2: nom de point invalide (1 a 29 lettres, chiffres, '.', '\', '/' ou '-'), ligne ignoree
# Point C: X=1.000000 Y=2.000000 Z=3.000000
X(a;b)=10.000000
Y(a;b)=20.000000
Z(a;b)=30.000000
X(C)=1.000000
Y(C)=2.000000
Z(C)=3.000000
-- expect O.CSV --
NOM,X,Y,Z
"a;b",10.000000,20.000000,30.000000
C,1.000000,2.000000,3.000000
