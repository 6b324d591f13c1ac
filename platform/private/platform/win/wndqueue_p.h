// The message queue: posted messages, the quit message, nested loops and timers.
#pragma once

#include "platform/win/msgmap.h"

// Runs a loop of the layer until AfxEndLoop(pLoopOwner, ...) or a posted quit ends it.
// Returns the loop's result, or -1 for a quit; a pending quit ends a new loop at once.
int AfxRunLoop(const void* pLoopOwner);
void AfxEndLoop(const void* pLoopOwner, int nResult);
BOOL AfxIsLoopRunning(const void* pLoopOwner);

// A quit has been posted and not yet used up by the application's message loop.
BOOL AfxIsQuitPending(int* pnExitCode = nullptr);
// PostQuitMessage has been called, though its message may not have arrived yet.
BOOL AfxIsQuitPosted();
void AfxResetQuit();

// How many loops of the layer run inside each other (the application's message loop counts).
int AfxLoopDepth();

// For a box that an operation running without a loop shows: what the window system has for the
// program's windows is taken and what waits to be painted is painted, while posted messages, timers
// and input wait for the next loop, in their order.
void AfxPaintWithoutMessages();
