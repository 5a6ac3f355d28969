// The observation file: LIREOBS and ECRIREOBS.
#pragma once

void lireobs(const char* fichier);
void ecrireobs(const char* fichier);
