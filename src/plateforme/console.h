// The console's platform side: reading typed lines with the platform's line
// editing (libedit on POSIX systems, the console's own on Windows), and the
// standard streams made to carry bytes as they are.
#pragma once

// At start-up, before anything is read or written: the standard streams and
// every file opened later pass their bytes unchanged (no line-end translation).
void console_prepare();

// 1 when console lines are read through the line editor: the build has one
// and both standard input and standard output are the user's terminal.
// Otherwise the input loop reads standard input plainly.
int console_editee();

// Reads one typed line through the line editor and returns it with its line
// end, valid until the next call; null at the end of the console input
// (Ctrl-D on an empty line). Ctrl-C discards the line being typed and starts
// a fresh one. Non-empty lines go to the history, which is kept across runs
// in a file of the home directory.
const char* console_lire();

// Capacity of the history, in lines, in memory and in its file.
constexpr int MAXHISTOIRE = 1000;

// Tab completion of the word texte: with etat 0 the first candidate, then
// the next one at each call with etat not 0; null after the last; points
// tells a word after the line's first. The program gives the function; its
// texts are allocated with malloc, for the line editor to free.
void console_complete(char* (*completion)(const char* texte, bool points, int etat));
