// Programs the code under test asks to start: captured instead of started, or started for real
// where a test needs the real process.
#pragma once

#include <string>
#include <vector>

// A launch the code under test asked for.
struct CAskedLaunch {
    std::vector<std::string> arguments;   // UTF-8; the program's path or a name on PATH first
};

class CLaunchCapture {
public:
    CLaunchCapture();
    ~CLaunchCapture();
    CLaunchCapture(const CLaunchCapture&) = delete;
    CLaunchCapture& operator=(const CLaunchCapture&) = delete;

    // Every launch asked for, in order, with the program's full path first.
    const std::vector<CAskedLaunch>& Launches() const { return m_launches; }
    // Programs whose file name is this are also started for real.
    void StartForReal(const std::string& programFileName);

private:
    std::vector<CAskedLaunch> m_launches;
    std::vector<std::string> m_real;
};
