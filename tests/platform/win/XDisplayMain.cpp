#include "XDisplay.h"

#include "core/afxlocale.h"
#include "test/driveroot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool s_bXDisplay = false;

// Starts Xvfb on a display number it picks itself; 0 when there is no Xvfb. The server ends
// with this program, also when a test crashes or times out.
pid_t StartXvfb(std::string& display)
{
    int fds[2];
    if (pipe(fds) != 0)
        return 0;
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr};
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() == parent)
            execvp(argv[0], const_cast<char**>(argv));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (pid <= 0)
        return 0;
    if (number.empty()) {
        waitpid(pid, nullptr, 0);
        return 0;
    }
    display = ":" + number;
    return pid;
}
} // namespace

bool XDisplayRunning()
{
    return s_bXDisplay;
}

std::vector<uint32_t> XWindowProperty(QWidget* pWindow, const char* pszName)
{
    std::vector<uint32_t> items;
    xcb_connection_t* pConnection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(pConnection)) {
        xcb_disconnect(pConnection);
        return items;
    }
    xcb_intern_atom_reply_t* pAtom =
        xcb_intern_atom_reply(pConnection, xcb_intern_atom(pConnection, 1, uint16_t(std::strlen(pszName)), pszName), nullptr);
    if (pAtom && pAtom->atom != XCB_ATOM_NONE) {
        const auto window = xcb_window_t(pWindow->winId());
        xcb_get_property_reply_t* pReply = xcb_get_property_reply(
            pConnection, xcb_get_property(pConnection, 0, window, pAtom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
        if (pReply && pReply->format == 32) {
            const auto* pValue = static_cast<const uint32_t*>(xcb_get_property_value(pReply));
            items.assign(pValue, pValue + xcb_get_property_value_length(pReply) / 4);
        }
        free(pReply);
    }
    free(pAtom);
    xcb_disconnect(pConnection);
    return items;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::string display;
    const pid_t xvfb = StartXvfb(display);
    s_bXDisplay = xvfb > 0;
    if (s_bXDisplay) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int nResult;
    {
        QApplication app(argc, argv);
        AfxUseCNumericLocale();
        AfxInstallFreshDriveRootPerTest();
        nResult = RUN_ALL_TESTS();
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return nResult;
}
