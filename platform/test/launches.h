// Programs the code under test asks to start: captured instead of started, or started for real
// where a test needs the real process.
#pragma once

#include "platform/sys/afxlaunch_p.h"

#include <string>
#include <vector>

class CLaunchCapture {
public:
    CLaunchCapture();
    ~CLaunchCapture();
    CLaunchCapture(const CLaunchCapture&) = delete;
    CLaunchCapture& operator=(const CLaunchCapture&) = delete;

    // Every launch asked for, in order, with the program's full path first.
    const std::vector<AfxLaunch>& Launches() const { return m_launches; }
    // Programs whose file name is this are also started for real.
    void StartForReal(const std::string& programFileName);

private:
    std::vector<AfxLaunch> m_launches;
    std::vector<std::string> m_real;
};
