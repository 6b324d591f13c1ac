// An X server of the caller's own (Xvfb, 1920 x 1080), on a display number it picks itself.
#pragma once

#include <sys/types.h>

#include <string>

// Its process, and ":<number>" in display; 0 when there is no Xvfb. The server ends with the
// calling program, also when that crashes or times out.
pid_t StartXvfb(std::string& display);
// Ends it and waits for its end.
void StopXvfb(pid_t xvfb);
