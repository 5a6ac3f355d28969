LIRECSV on files as they come: a controller's export whose header names its columns in its own order (a code among them), a spreadsheet in French (Nord before Est, decimal commas with ';'), headerless files with the column order given (PENZ, and one with a code and a skipped column), a header that the order argument overrides, a "Hauteur" column that is an instrument height, not a height. Refused: geographic columns, a headerless comma-separated line with numbers cut by decimal commas, order arguments that are none.
-- editions --
tavelo
-- file CONTROLEUR.CSV --
Name,Code,Easting,Northing,Elevation
stn1,CP,512345.678,5432109.876,123.456
STN2,,512400.5,5432200.25,
-- file TABLEUR.CSV --
Nom;Nord;Est;Alt
F1;5432109,5;512345,25;101,5
-- file STATION.CSV --
101,2345.678,6789.012,45.6
102,2400,6800,
-- file CODES.CSV --
K1,BORNE,5000.5,2000.25,x
-- file ARGUMENT.CSV --
Nom,Nord,Est
A1,10,20
-- file HAUTEUR.CSV --
Nom,X,Y,Hauteur
H1,1,2,1.55
-- file GEO.CSV --
Point,Lat,Lon
G1,48.85,2.35
-- file VIRGULES.CSV --
S1,1000,25,2000,5
-- stdin --
LIRECSV(CONTROLEUR.CSV)
LIRECSV(TABLEUR.CSV)
LIRECSV(STATION.CSV,PENZ)
LIRECSV(CODES.CSV,PCNE-)
LIRECSV(ARGUMENT.CSV,PENZ)
LIRECSV(HAUTEUR.CSV)
LIRECSV(GEO.CSV)
LIRECSV(VIRGULES.CSV)
LIRECSV(STATION.CSV,PEX)
LIRECSV(STATION.CSV,PPEN)
LIRECSV(STATION.CSV,PE)
POINTS
TERMINER
-- stdout --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# Point STN1: X=512345.678000 Y=5432109.876000 Z=123.456000
# Point STN2: X=512400.500000 Y=5432200.250000
# Point F1: X=512345.250000 Y=5432109.500000 Z=101.500000
# Point 101: X=2345.678000 Y=6789.012000 Z=45.600000
# Point 102: X=2400.000000 Y=6800.000000
# Point K1: X=2000.250000 Y=5000.500000
# Point A1: X=10.000000 Y=20.000000
# Point H1: X=1.000000 Y=2.000000
# GEO.CSV: colonnes de latitude et longitude, des coordonnees geographiques et non planes, fichier non lu
# VIRGULES.CSV, ligne 1: plus de champs que de colonnes (4): des virgules decimales?, ligne ignoree
# LIRECSV: ordre des colonnes PEX invalide (P nom, E est, N nord, Z hauteur, C code, - ignoree; P, E et N une fois chacune): fichier non lu
# LIRECSV: ordre des colonnes PPEN invalide (P nom, E est, N nord, Z hauteur, C code, - ignoree; P, E et N une fois chacune): fichier non lu
# LIRECSV: ordre des colonnes PE invalide (P nom, E est, N nord, Z hauteur, C code, - ignoree; P, E et N une fois chacune): fichier non lu
X(STN1)=512345.678000
Y(STN1)=5432109.876000
Z(STN1)=123.456000
X(STN2)=512400.500000
Y(STN2)=5432200.250000
X(F1)=512345.250000
Y(F1)=5432109.500000
Z(F1)=101.500000
X(101)=2345.678000
Y(101)=6789.012000
Z(101)=45.600000
X(102)=2400.000000
Y(102)=6800.000000
X(K1)=2000.250000
Y(K1)=5000.500000
X(A1)=10.000000
Y(A1)=20.000000
X(H1)=1.000000
Y(H1)=2.000000
