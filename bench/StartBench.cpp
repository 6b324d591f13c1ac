// Zentavo's start to its first shown window, the welcome box, against a bare Qt main window shown
// by a program of Qt alone, and against the same window with a line of text: each started as a
// fresh process on an X server of the benchmark's own, timed from its start to the moment the
// server maps its first top-level window. Then its peak memory is read and it is ended; the welcome
// box's own timed waits come later and are not part of the figure. The installation is laid out
// beforehand, as a start after the first finds it.
#include "BenchHarness.h"

#include "tests/platform/win/XvfbServer.h"
#include "tests/shell/ZentavoFixture.h"

#include "platform/test/runtimefolder.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace zentavo;

extern char** environ;

namespace {

// The X server's word that a top-level window was mapped.
class CTopLevelMaps {
public:
    explicit CTopLevelMaps(const std::string& display) : m_pConnection(xcb_connect(display.c_str(), nullptr))
    {
        if (xcb_connection_has_error(m_pConnection))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_pConnection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_pConnection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_pConnection);
        m_bConnected = true;
    }
    ~CTopLevelMaps() { xcb_disconnect(m_pConnection); }
    CTopLevelMaps(const CTopLevelMaps&) = delete;
    CTopLevelMaps& operator=(const CTopLevelMaps&) = delete;

    bool Connected() const { return m_bConnected; }

    // Waits at most nTimeoutMs for the next map of a child of the root window.
    bool WaitForMap(int nTimeoutMs)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
        for (;;) {
            while (xcb_generic_event_t* pEvent = xcb_poll_for_event(m_pConnection)) {
                const bool bMapped = (pEvent->response_type & 0x7F) == XCB_MAP_NOTIFY;
                std::free(pEvent);
                if (bMapped)
                    return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || xcb_connection_has_error(m_pConnection))
                return false;
            pollfd ready{xcb_get_file_descriptor(m_pConnection), POLLIN, 0};
            poll(&ready, 1, int(left.count()));
        }
    }

private:
    xcb_connection_t* m_pConnection;
    bool m_bConnected = false;
};

double PeakResidentMiBOf(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string strLine; std::getline(status, strLine);) {
        if (strLine.rfind("VmHWM:", 0) == 0)
            return std::atof(strLine.c_str() + 6) / 1024.0;
    }
    return 0;
}

struct StartRun {
    double dSeconds = 0;
    double dPeakMiB = 0;
};

// Starts the program on the display and ends it once its first window is mapped; false when none was.
bool TimeFirstWindow(const char* pszProgram, const char* pszArgument, const std::string& display, CTopLevelMaps& maps,
                     StartRun& run)
{
    std::vector<std::string> environment;
    for (char** ppVariable = environ; *ppVariable; ++ppVariable) {
        if (std::strncmp(*ppVariable, "DISPLAY=", 8) != 0 && std::strncmp(*ppVariable, "QT_QPA_PLATFORM=", 16) != 0)
            environment.emplace_back(*ppVariable);
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("QT_QPA_PLATFORM=xcb");
    std::vector<char*> envp;
    for (std::string& strVariable : environment)
        envp.push_back(strVariable.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(pszProgram), const_cast<char*>(pszArgument), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, pszProgram, nullptr, nullptr, argv, envp.data()) != 0)
        return false;
    const bool bShown = maps.WaitForMap(20000);
    run.dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.dPeakMiB = PeakResidentMiBOf(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return bShown;
}

// The median run by time, with the peak memory of the largest.
StartRun MedianOf(std::vector<StartRun> runs)
{
    std::sort(runs.begin(), runs.end(), [](const StartRun& a, const StartRun& b) { return a.dSeconds < b.dSeconds; });
    StartRun median = runs[runs.size() / 2];
    for (const StartRun& run : runs)
        median.dPeakMiB = std::max(median.dPeakMiB, run.dPeakMiB);
    return median;
}

} // namespace

int main(int argc, char** argv)
{
    CBenchRun run(argc, argv);
    CTestRuntimeFolder runtime;
    LayOutSkeleton();
    std::string display;
    const pid_t xvfb = StartXvfb(display);
    if (xvfb <= 0) {
        run.Note("Start to the welcome box: not measured, Xvfb is not installed (scripts/setup.sh --tests installs it)");
        return run.Quick() ? 0 : 2;
    }
    int nResult = 2;
    {
        CTopLevelMaps maps(display);
        std::vector<StartRun> zentavo, bare, text;
        bool bShown = maps.Connected();
        // Taken in turns, so that all meet the machine in the same state.
        for (int i = 0; bShown && i < run.Repeats(9); ++i) {
            StartRun one;
            bShown = TimeFirstWindow(ZENTAVO_BARE_WINDOW, nullptr, display, maps, one);
            bare.push_back(one);
            bShown = bShown && TimeFirstWindow(ZENTAVO_BARE_WINDOW, "--text", display, maps, one);
            text.push_back(one);
            bShown = bShown && TimeFirstWindow(ZENTAVO_PROGRAM, nullptr, display, maps, one);
            zentavo.push_back(one);
        }
        if (!bShown) {
            std::fprintf(stderr, "a program did not show its window\n");
        } else {
            const StartRun zentavoRun = MedianOf(zentavo), bareRun = MedianOf(bare), textRun = MedianOf(text);
            run.Ratio("Start to the welcome box", zentavoRun.dSeconds, "a bare Qt main window", bareRun.dSeconds, 1.3);
            run.Ratio("Start to the welcome box", zentavoRun.dSeconds, "the window with a line of text", textRun.dSeconds, 0);
            run.Figure("  peak memory of the start", zentavoRun.dPeakMiB, "MiB", 0);
            run.Figure("  peak memory of the bare window", bareRun.dPeakMiB, "MiB", 0);
            nResult = run.Result();
        }
    }
    StopXvfb(xvfb);
    return nResult;
}
