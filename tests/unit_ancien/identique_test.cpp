// The same corpus against the earlier edition, whose misfit divides by fixed scales.
#include "../unit/identique_test.cpp"
