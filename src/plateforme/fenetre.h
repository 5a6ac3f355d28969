// The plot window's platform side: a window of its own thread that shows the
// retained picture (graphw/picture.h) and repaints it whenever it is uncovered.
// Closing it closes only the window: the picture goes on being drawn.
#pragma once

// Starts the window thread and tells whether a window is shown; waits at most
// 2 s for a display that does not answer. Called once, at start-up.
bool fenetre_ouvre();

// Wakes the window: the picture changed, or (fin) a command ended and the
// window is to show the picture now.
void fenetre_signale(bool fin);
