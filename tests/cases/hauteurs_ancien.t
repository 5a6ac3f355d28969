The earlier edition has none of the heights' commands: DH, NIVELER, SURFACE, HELMERT, IMPLANTER
and the settings SIGMADH and REFRACTION are unknown names, which print the help text and change nothing, and DILZ with five
arguments reads its first three as described (the horizontal distance 987.678162, no height
difference).
-- editions --
tavelo-ancien
-- file A.CSV --
A,0,0
B,1,0
-- stdin --
Z(A)=1
DH(A,B)=1
NIVELER
SIGMADH?
REFRACTION=0.2
DILZ(A,B,90,1.5,1.6)=1000
X(A)=0
Y(A)=0
X(B)=1
Y(B)=0
X(C)=0
Y(C)=1
SURFACE(A,B,C)
IMPLANTER(A,B,C)
HELMERT(A.CSV)
DONNEES
TERMINER
-- stdout esc --
# Logiciel de calculs topographiques
# Tapez aide pour avoir de l'aide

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
D(A,B)=987.678162~0.000000
