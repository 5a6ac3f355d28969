// Ctrl-C's platform side: SIGINT on POSIX systems, the console's control
// events (Ctrl-C, Ctrl-Break) on Windows. The handler only asks recoit what
// becomes of the key: 1 when the program takes it, 0 for the default action.
#pragma once

// Installs the handler. On POSIX a SIGINT ignored at start-up stays ignored,
// and a write beyond the file size limit fails with an error instead of
// killing the process.
void arret_installe(int (*recoit)());
