// A program run by a test or a benchmark and waited for, as a shell would run it, but without one.
#pragma once

#include <string>
#include <vector>

// The program (a path, or a name looked for on PATH) with its arguments; whether it ended with 0.
bool AfxTestRunProgram(std::vector<std::string> arguments);
