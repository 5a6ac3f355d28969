// The expression commands: coordinates and observations, assigned or queried.
#pragma once

#include "commands/commande.h"

void cmd_x(const commande& c);
void cmd_y(const commande& c);
void cmd_z(const commande& c);
void cmd_d(const commande& c);
void cmd_dilz(const commande& c);
void cmd_angle(const commande& c);
void cmd_angle1(const commande& c);
void cmd_g(const commande& c);

// Slope distance Di (m) with zenith reading LZ (grads) reduced to the horizontal
// at altitude H (m) with the Lambert correction CL.
double distance_lambert(double Di, double LZ, double H, double CL);

// Tolerance (grads) of an orientation estimate taken on a sight of length d (m).
double tolerance(double d);

// 1 and the value and sigma of a stored angle at s between p and q (either way
// round, minus the value when reversed); 0 and nothing changed otherwise.
int angle_donne(int s, int p, int q, double* valeur, double* sigma);

// Appends the angle at s from p to q and prints it as an ANGLE line.
void aj_angle(int s, int p, int q, double valeur, double sigma);
