A CSV file with bad lines of every kind: each is skipped with a message giving its line number
(too few fields, a coordinate that is no number or not finite, a name that cannot be typed: a
blank in it, empty, over 29 characters, a letter outside ASCII; a NUL byte, a line over 298
characters and its line end); nothing of such a line is kept. A header comes only first: later it
is a bad line. A name read can be typed in a command.
-- editions --
tavelo
-- file MAUVAIS.CSV esc --
NOM,X,Y,Z
A1
A2,1
A3,1,,3
A4,abc,2
A5,1,2,3abc
A6,nan,2
A7,1,1e400
A8,1,2,-inf
A 9,1,2
,1,2
ABCDEFGHIJKLMNOPQRSTUVWXYZ0123,1,2
ABCDEFGHIJKLMNOPQRSTUVWXYZ012,1,2
\xc3\x891,1,2
A10,1;5,2
A11,1,2\x00
A12,1,2,3                                                                                                                                                                                                                                                                                                  
NOM,X,Y,Z
A13,1,2,3,,,
A.1\\/-B,1,2
A15,1,2,3                                                                                                                                                                                                                                                                                                 
-- stdin --
LIRECSV(MAUVAIS.CSV)
X(A.1\/-B)?
POINTS
TERMINER
-- stdout esc --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# MAUVAIS.CSV, ligne 2: un nom et deux coordonnees au moins attendus, ligne ignoree
# MAUVAIS.CSV, ligne 3: un nom et deux coordonnees au moins attendus, ligne ignoree
# MAUVAIS.CSV, ligne 4: coordonnee non numerique, ligne ignoree
# MAUVAIS.CSV, ligne 5: coordonnee non numerique, ligne ignoree
# MAUVAIS.CSV, ligne 6: coordonnee non numerique, ligne ignoree
# MAUVAIS.CSV, ligne 7: coordonnee non finie, ligne ignoree
# MAUVAIS.CSV, ligne 8: coordonnee non finie, ligne ignoree
# MAUVAIS.CSV, ligne 9: coordonnee non finie, ligne ignoree
# MAUVAIS.CSV, ligne 10: nom de point invalide (1 a 29 lettres, chiffres, '.', '\\', '/' ou '-'), ligne ignoree
# MAUVAIS.CSV, ligne 11: nom de point invalide (1 a 29 lettres, chiffres, '.', '\\', '/' ou '-'), ligne ignoree
# MAUVAIS.CSV, ligne 12: nom de point invalide (1 a 29 lettres, chiffres, '.', '\\', '/' ou '-'), ligne ignoree
# Point ABCDEFGHIJKLMNOPQRSTUVWXYZ012: X=1.000000 Y=2.000000
# MAUVAIS.CSV, ligne 14: nom de point invalide (1 a 29 lettres, chiffres, '.', '\\', '/' ou '-'), ligne ignoree
# MAUVAIS.CSV, ligne 15: coordonnee non numerique, ligne ignoree
# MAUVAIS.CSV, ligne 16: caractere nul, ligne ignoree
# MAUVAIS.CSV, ligne 17: ligne trop longue (limite 299 caracteres), ignoree
# MAUVAIS.CSV, ligne 18: coordonnee non numerique, ligne ignoree
# Point A13: X=1.000000 Y=2.000000 Z=3.000000
# Point A.1\\/-B: X=1.000000 Y=2.000000
# Point A15: X=1.000000 Y=2.000000 Z=3.000000
X(A.1\\/-B)=1.000000
X(ABCDEFGHIJKLMNOPQRSTUVWXYZ012)=1.000000
Y(ABCDEFGHIJKLMNOPQRSTUVWXYZ012)=2.000000
X(A13)=1.000000
Y(A13)=2.000000
Z(A13)=3.000000
X(A.1\\/-B)=1.000000
Y(A.1\\/-B)=2.000000
X(A15)=1.000000
Y(A15)=2.000000
Z(A15)=3.000000
