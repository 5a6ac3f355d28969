// Numbers read from text, the same on every C library: glibc's strtod is the
// reading the results are checked against.
#pragma once

// strtod(t, fin), except that a text that holds no number (a sign or a point
// without digits: "-", "-E", "+.") reads as +0, as glibc has it; some C
// libraries give -0 for a sign with nothing after it.
double lit_nombre(const char* t, char** fin);
