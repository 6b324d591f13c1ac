// Starting another program as its own process, or handing the start to a test that captures it.
// For the layer's own sources and the test driver only.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct AfxLaunch {
    std::vector<std::string> arguments;   // UTF-8; the first is the program's path or a name on PATH
    std::string workingFolder;            // empty: the current one
    // Above 0: the start is watched that long, and a program that ends with a failure within it was
    // not started. One that still runs then, or ended well, was.
    int nWatchMs = 0;
};

// Returns true when the hook took the launch; the program is then not started.
using AfxLaunchHook = std::function<bool(const AfxLaunch&)>;
void AfxSetLaunchHook(AfxLaunchHook hook);

// Starts the program detached, with this process's drive root and runtime folder; argument
// vector only, never a shell. False when it cannot be started (or failed within its watch).
bool AfxLaunchProgram(const AfxLaunch& launch);
// Starts it for real, past any hook.
bool AfxStartProcess(const AfxLaunch& launch);
