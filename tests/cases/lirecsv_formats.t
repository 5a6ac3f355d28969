CSV point files as GNSS controllers and spreadsheets write them: the separator (',', ';' or a
tab) found from the first data line, a decimal comma with ';', quoted fields, a header line or
none, blank lines and rows of separators, blanks around fields, empty fields at the end; under a
header, a comma-separated line with more fields than it names is refused (the sign of decimal
commas), while without a header a code after the fourth field is passed over; a byte-order mark (before a header or a data line), CRLF, a last line
without its line end; blank lines before a header; a tab ranks before ';' as the separator. Names are
upper-cased; a point already known gets all its coordinates from the file, a height that the
line does not give becoming unknown.
-- editions --
tavelo
-- file VIRGULE.CSV noeol --
nom,x,y,z
P1,100.5,200.25,10
p2,-1.5,2e3,

P3, 7 , 8 ,9
,,,
P4,1,2,3,BORNE
P5,5,6
-- file POINTVIRGULE.CSV esc --
\xef\xbb\xbfNom;Est;Nord;Alt\r
Q1;1234,5;-0,25;3,0\r
Q2;1.5;2;\r
"Q3";"10,5";"20"\r
\r
Q4 ; 7,125 ; 8 ;\r
-- file TAB.CSV esc --

T1\t1\t2\t3
T2\t4,5\t5
 t3 \t 6\t7\t\t
-- file GUILLEMETS.CSV --
"NOM","X","Y"
"G1",1,2
"G""2",3,4
"G,3",5,6
 "g4" ,"7.5", 8
"G5,9,10
"G6"x,1,2
G7,"1,5",2
-- file ENTETE.CSV --
Points du chantier
S1;10;20;30
-- file BOM.CSV esc --
\xef\xbb\xbfB1,1,2
B2,3,4,5,BORNE
-- file BLANCS.CSV --

NOM;X;Y
H1;1,5;2
-- file RANG.CSV esc --
R1\t1;5\t2
R2\t3\t4
-- stdin --
X(P1)=1
Y(P1)=1
Z(P1)=1
X(P2)=9
Y(P2)=9
Z(P2)=9
LIRECSV(VIRGULE.CSV)
LIRECSV(POINTVIRGULE.CSV)
LIRECSV(TAB.CSV)
LIRECSV(GUILLEMETS.CSV)
LIRECSV(ENTETE.CSV)
LIRECSV(BOM.CSV)
LIRECSV(BLANCS.CSV)
LIRECSV(RANG.CSV)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Point P1: X=100.500000 Y=200.250000 Z=10.000000
# Point P2: X=-1.500000 Y=2000.000000
# Point P3: X=7.000000 Y=8.000000 Z=9.000000
# VIRGULE.CSV, ligne 7: plus de champs que de colonnes (4): des virgules decimales?, ligne ignoree
# Point P5: X=5.000000 Y=6.000000
# Point Q1: X=1234.500000 Y=-0.250000 Z=3.000000
# Point Q2: X=1.500000 Y=2.000000
# Point Q3: X=10.500000 Y=20.000000
# Point Q4: X=7.125000 Y=8.000000
# Point T1: X=1.000000 Y=2.000000 Z=3.000000
# TAB.CSV, ligne 3: coordonnee non numerique, ligne ignoree
# Point T3: X=6.000000 Y=7.000000
# Point G1: X=1.000000 Y=2.000000
# GUILLEMETS.CSV, ligne 3: nom de point invalide (1 a 29 lettres, chiffres, '.', '\', '/' ou '-'), ligne ignoree
# GUILLEMETS.CSV, ligne 4: nom de point invalide (1 a 29 lettres, chiffres, '.', '\', '/' ou '-'), ligne ignoree
# Point G4: X=7.500000 Y=8.000000
# GUILLEMETS.CSV, ligne 6: guillemets mal places, ligne ignoree
# GUILLEMETS.CSV, ligne 7: guillemets mal places, ligne ignoree
# GUILLEMETS.CSV, ligne 8: coordonnee non numerique, ligne ignoree
# Point S1: X=10.000000 Y=20.000000 Z=30.000000
# Point B1: X=1.000000 Y=2.000000
# Point B2: X=3.000000 Y=4.000000 Z=5.000000
# Point H1: X=1.500000 Y=2.000000
# RANG.CSV, ligne 1: coordonnee non numerique, ligne ignoree
# Point R2: X=3.000000 Y=4.000000
X(P1)=100.500000
Y(P1)=200.250000
Z(P1)=10.000000
X(P2)=-1.500000
Y(P2)=2000.000000
X(P3)=7.000000
Y(P3)=8.000000
Z(P3)=9.000000
X(P5)=5.000000
Y(P5)=6.000000
X(Q1)=1234.500000
Y(Q1)=-0.250000
Z(Q1)=3.000000
X(Q2)=1.500000
Y(Q2)=2.000000
X(Q3)=10.500000
Y(Q3)=20.000000
X(Q4)=7.125000
Y(Q4)=8.000000
X(T1)=1.000000
Y(T1)=2.000000
Z(T1)=3.000000
X(T3)=6.000000
Y(T3)=7.000000
X(G1)=1.000000
Y(G1)=2.000000
X(G4)=7.500000
Y(G4)=8.000000
X(S1)=10.000000
Y(S1)=20.000000
Z(S1)=30.000000
X(B1)=1.000000
Y(B1)=2.000000
X(B2)=3.000000
Y(B2)=4.000000
Z(B2)=5.000000
X(H1)=1.500000
Y(H1)=2.000000
X(R2)=3.000000
Y(R2)=4.000000
