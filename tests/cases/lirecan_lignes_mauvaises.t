A point-list file with bad lines: each one is skipped with a message giving its line number
(blank and short lines, text in a number field, a 2000-character line, a NUL byte, a name over 31
characters, numbers that are not finite; 298 characters and the line end are the most a line may
hold); nothing is built from a field that a line lacks. Bytes above 127 are name characters.
-- file BAD.TXT esc --
<VASLEK> Liste des points du canevas

   
P1 1 2
P2 1 abc 3
P3 1 2 3abc
P4 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1
P5 1 2 \x00 3
\xff\xfeP6 1 2 3
ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 1 2 3
ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 1 2 3
P7 nan 1 2
P8 1 2 3
P9 1e400 2 3
P10 1 2 3                                                                                                                                                                                                                                                                                                 
P11 1 2 3                                                                                                                                                                                                                                                                                                  
P12 4\r
P13 5 6 7\r
-- stdin --
LIRECAN(BAD.TXT)
POINTS
TERMINER
-- stdout esc --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# BAD.TXT, ligne 2: un nom et trois nombres attendus, ligne ignoree
# BAD.TXT, ligne 3: un nom et trois nombres attendus, ligne ignoree
# BAD.TXT, ligne 4: un nom et trois nombres attendus, ligne ignoree
# BAD.TXT, ligne 5: un nom et trois nombres attendus, ligne ignoree
# Point P3: X=1.000000 Y=2.000000 Z=3.000000
# BAD.TXT, ligne 7: ligne trop longue (limite 299 caracteres), ignoree
# BAD.TXT, ligne 8: un nom et trois nombres attendus, ligne ignoree
# Point \xff\xfeP6: X=1.000000 Y=2.000000 Z=3.000000
# BAD.TXT, ligne 10: nom de point trop long (limite 31 caracteres), ligne ignoree
# Point ABCDEFGHIJKLMNOPQRSTUVWXYZ01234: X=1.000000 Y=2.000000 Z=3.000000
# BAD.TXT, ligne 12: coordonnee non finie, ligne ignoree
# Point P8: X=1.000000 Y=2.000000 Z=3.000000
# BAD.TXT, ligne 14: coordonnee non finie, ligne ignoree
# Point P10: X=1.000000 Y=2.000000 Z=3.000000
# BAD.TXT, ligne 16: ligne trop longue (limite 299 caracteres), ignoree
# BAD.TXT, ligne 17: un nom et trois nombres attendus, ligne ignoree
# Point P13: X=5.000000 Y=6.000000 Z=7.000000
X(P3)=1.000000
Y(P3)=2.000000
Z(P3)=3.000000
X(\xff\xfeP6)=1.000000
Y(\xff\xfeP6)=2.000000
Z(\xff\xfeP6)=3.000000
X(ABCDEFGHIJKLMNOPQRSTUVWXYZ01234)=1.000000
Y(ABCDEFGHIJKLMNOPQRSTUVWXYZ01234)=2.000000
Z(ABCDEFGHIJKLMNOPQRSTUVWXYZ01234)=3.000000
X(P8)=1.000000
Y(P8)=2.000000
Z(P8)=3.000000
X(P10)=1.000000
Y(P10)=2.000000
Z(P10)=3.000000
X(P13)=5.000000
Y(P13)=6.000000
Z(P13)=7.000000
