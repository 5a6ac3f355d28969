#include "survey/tables.h"

#include <cstdio>
#include <cstring>

#include "commands/settings.h"

tables tab;

int cherchepoint(const char* nom) {
    for (int i = 0; i < tab.np; i++)
        if (strcmp(tab.tp[i].nom, nom) == 0) return i;
    return -1;
}

int numpoint(const char* nom) {
    int i = cherchepoint(nom);
    if (i >= 0) return i;
    if (tab.np >= MAXPOINTS || strlen(nom) > (size_t)MAXNOM) return -1;
    point& p = tab.tp[tab.np];
    strcpy(p.nom, nom);
    p.x = p.y = p.z = INCONNU;
    p.ninc = -1;
    p.zdonne = p.zcalcule = false;
    return tab.np++;
}

int place_pour(int k, const char* const* noms) {
    int nouveaux = 0;
    for (int i = 0; i < k; i++) {
        if (strlen(noms[i]) > (size_t)MAXNOM) {
            printf("# Nom de point trop long (limite %d caracteres): commande refusee\n", MAXNOM);
            return 0;
        }
        if (cherchepoint(noms[i]) >= 0) continue;
        bool deja = false;  // the same new name twice counts once
        for (int j = 0; j < i; j++)
            if (strcmp(noms[j], noms[i]) == 0) deja = true;
        if (!deja) nouveaux++;
    }
    if (tab.np + nouveaux > MAXPOINTS) {
        printf("# Table des points pleine (limite %d points): commande refusee\n", MAXPOINTS);
        return 0;
    }
    return 1;
}

int place_obs() {
    if (tab.nd < MAXDONNEES) return 1;
    printf("# Table des observations pleine (limite %d observations): commande refusee\n",
           MAXDONNEES);
    return 0;
}

int connu(coord c) { return c.x != INCONNU && c.y != INCONNU; }

coord coordpoint(int i) { return coord{tab.tp[i].x, tab.tp[i].y, tab.tp[i].z}; }

int nd_en_usage() {
    int k = 0;
    for (int i = 0; i < tab.nd; i++) k += en_usage(tab.td[i]);
    return k;
}

int points_de(const donnee& o, int* p) {
    if (!en_usage(o)) return 0;
    if (o.type == 'D' || o.type == 'G') {
        p[0] = o.p1, p[1] = o.p2;
        return 2;
    }
    if (o.type == 'A') {
        p[0] = o.p1, p[1] = o.p2, p[2] = o.p3;
        return 3;
    }
    return 0;
}

void cmd_nouveau(const commande&) {
    tab.nd = 0;
    tab.ndh = 0;
}

void reset_tables() {
    tab.np = 0;
    tab.nd = 0;
    tab.ndh = 0;
    memset(tab.tp, 0, sizeof tab.tp);
    memset(tab.td, 0, sizeof tab.td);
    memset(tab.tdh, 0, sizeof tab.tdh);
}
