// The evaluators against the earlier edition, whose misfit divides by fixed scales.
#include "../unit/evaluateur_test.cpp"
