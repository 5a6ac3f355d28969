// Height differences: DH(A,B)=v~s typed, or measured by DILZ with the
// instrument and target heights (trigonometric levelling), in the table
// tab.tdh; DH(A,B)? shows the difference of the heights in the table.
#pragma once

#include "commands/commande.h"
#include "survey/tables.h"

constexpr double RAYON_TERRE = 6378000;  // metres, as the distance reduction takes it

// The difference's sigma, or SIGMADH when it is 0 (metres).
inline double sigma_dh(const denivelee& d) { return d.sigma != 0 ? d.sigma : reg.sigmadh; }

// 1 when one more height difference fits; otherwise prints why and returns 0.
int place_dh();

// Appends DH(p1,p2)=valeur~sigma; the caller has checked place_dh().
void ajoute_dh(int p1, int p2, double valeur, double sigma);

// Trigonometric levelling: the height difference (metres) from the station to
// the target of slope distance S (m) at zenith reading LZ (grads), instrument
// height hi and target height hv (m), with the earth's curvature and the
// refraction coefficient REFRACTION; *sigma its standard deviation from sS
// (m) and the zenith's sz (grads).
double denivelee_trigo(double S, double LZ, double hi, double hv, double sS, double sz,
                       double* sigma);

// DH(A,B)=v~s appends a height difference; DH(A,B)? prints the heights' one.
void cmd_dh(const commande& c);
