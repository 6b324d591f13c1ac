#include "platform/test/launches.h"

#include "platform/sys/afxlaunch_p.h"

#include <algorithm>

CLaunchCapture::CLaunchCapture()
{
    AfxSetLaunchHook([this](const AfxLaunch& launch) {
        m_launches.push_back({launch.arguments});
        const std::string& program = launch.arguments.front();
        std::string name = program.substr(program.rfind('/') + 1);
        // Not taken when the test wants the real process: the layer then starts it.
        return std::find(m_real.begin(), m_real.end(), name) == m_real.end();
    });
}

CLaunchCapture::~CLaunchCapture()
{
    AfxSetLaunchHook(nullptr);
}

void CLaunchCapture::StartForReal(const std::string& programFileName)
{
    m_real.push_back(programFileName);
}
