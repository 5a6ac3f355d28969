The earlier edition has no PRECISION: after a resolution the word is an unknown name, which prints the help text and changes nothing.
-- editions --
tavelo-ancien
-- stdin --
X(A)=0
Y(A)=0
X(B)=100
Y(B)=100
D(A,P)=100~0.01
D(B,P)=100~0.02
ALGO=RIEN
RESOUDRE
X(P)=100
Y(P)=0
PRECISION
POINTS
TERMINER
-- stdout esc --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

# 1 points inconnus
X(P)=-1000000000.000000
Y(P)=-1000000000.000000
Resolution de problemes de topographie
Introduction de donnees :
 expression=valeur ou expression=valeur~ecart-type
Calcul :
 expression?
Expressions :
 X(A), Y(A) : abcisse et ordonnee du point A
 D(A,B) : Distance reduite entre A et B
 DILZ(A,B,LZ) : distance inclinee entre A et B avec lecture zenitale LZ
 ANGLE(A,B,C) : angle de sommet B ;  G(A,B) : gisement
 SIGMAD, SIGMAD1, SIGMAANGLE : ecarts types pour les distances et les angles
 H : altitude du chantier ;  CL : correction Lambert
 EPS, TX, PAIRES : tolerances pour le V0 et nombre de paires de sequences
 VARSIM=1 : variation simultan\xe9e des points ; VARSIM=0 : variation successive
Autres commandes :
 CALCULER(A,B,C) : calculer les coordonnees des points A, B, C
 RESOUDRE : calculer les coordonnees de tous les points inconnus
 NOUVEAU : initialiser les donnees pour resoudre un nouveau probleme
 V0(station,reference,visee,...) : V0 pondere d'une station
 V0C(station,reference,visee,...) : V0 pondere puis correction des angles
 CHEMIN(O,A,C,D,...,B,F) : cheminement A(ref.O),C,D,...B(ref.F)
 LIRE(fichier) : lire les commandes dans le fichier
 ECRIRE(fichier) : ecrire les commandes et les resultats dans le fichier
 AUTEUR : informations sur l'auteur de ce programme
 TERMINER : quitter ce programme
X(A)=0.000000
Y(A)=0.000000
X(B)=100.000000
Y(B)=100.000000
X(P)=100.000000
Y(P)=0.000000
