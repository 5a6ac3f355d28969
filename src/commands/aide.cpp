#include "commands/aide.h"

#include <cstdio>

void aide() {
    // The one accented letter is the Latin-1 byte 0xE9.
    fputs("Resolution de problemes de topographie\n", stdout);
    fputs("Introduction de donnees :\n", stdout);
    fputs(" expression=valeur ou expression=valeur~ecart-type\n", stdout);
    fputs("Calcul :\n", stdout);
    fputs(" expression?\n", stdout);
    fputs("Expressions :\n", stdout);
    fputs(" X(A), Y(A) : abcisse et ordonnee du point A\n", stdout);
    fputs(" D(A,B) : Distance reduite entre A et B\n", stdout);
    fputs(" DILZ(A,B,LZ) : distance inclinee entre A et B avec lecture zenitale LZ\n", stdout);
    fputs(" ANGLE(A,B,C) : angle de sommet B ; ", stdout);
    fputs(" G(A,B) : gisement\n", stdout);
    fputs(" SIGMAD, SIGMAD1, SIGMAANGLE : ecarts types pour les distances et les angles\n", stdout);
    fputs(" H : altitude du chantier ; ", stdout);
    fputs(" CL : correction Lambert\n", stdout);
    fputs(" EPS, TX, PAIRES : tolerances pour le V0 et nombre de paires de sequences\n", stdout);
    fputs(" VARSIM=1 : variation simultan\xe9""e des points ; VARSIM=0 : variation successive\n", stdout);
    fputs("Autres commandes :\n", stdout);
    fputs(" CALCULER(A,B,C) : calculer les coordonnees des points A, B, C\n", stdout);
    fputs(" RESOUDRE : calculer les coordonnees de tous les points inconnus\n", stdout);
    fputs(" NOUVEAU : initialiser les donnees pour resoudre un nouveau probleme\n", stdout);
    fputs(" V0(station,reference,visee,...) : V0 pondere d'une station\n", stdout);
    fputs(" V0C(station,reference,visee,...) : V0 pondere puis correction des angles\n", stdout);
    fputs(" CHEMIN(O,A,C,D,...,B,F) : cheminement A(ref.O),C,D,...B(ref.F)\n", stdout);
    fputs(" LIRE(fichier) : lire les commandes dans le fichier\n", stdout);
    fputs(" ECRIRE(fichier) : ecrire les commandes et les resultats dans le fichier\n", stdout);
    fputs(" AUTEUR : informations sur l'auteur de ce programme\n", stdout);
    fputs(" TERMINER : quitter ce programme\n", stdout);
}

void cmd_aide(const commande&) { aide(); }

// Where users write about the program: the project's, never a person's.
static const char* const adresse_contact = "tavelo@example.org";

void cmd_auteur(const commande&) {
    printf("\nAuteur : Orvand (2005)\n");
    printf("email: %s\n", adresse_contact);
    printf("\n");
}
