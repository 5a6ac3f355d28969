// The whole program back to its start-up state.
#pragma once

// Every table, setting and work array as at start-up, the journal and the
// command file closed, the console read from standard input, the picture
// white. The program calls it once before its first line; tests, benchmarks
// and the fuzzer between runs.
void remise_a_zero();
