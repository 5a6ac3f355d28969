// The point-list file: LIRECAN and ECRIRECAN.
#pragma once

void lirecan(const char* fichier);
void ecrirecan(const char* fichier);
double conv(double v);   // INCONNU -> -999, for writing
double convl(double v);  // -999 -> INCONNU, for reading
