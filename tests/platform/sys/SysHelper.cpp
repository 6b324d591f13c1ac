// A second process for the tests: holds a named mutex, or creates a real top-level window of the
// window layer (published at creation, never shown unless minimised) that a posted WM_CLOSE closes.
// Prints one line when it is ready, then runs until told to end.
#include "platform/afx.h"
#include "win/wndqueue.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {
void Say(const char* pszLine)
{
    std::printf("%s\n", pszLine);
    std::fflush(stdout);
}

// Closed the usual way: WM_CLOSE destroys it, and its destruction ends the helper.
class CHelperWnd : public CWnd {
protected:
    afx_msg void OnDestroy()
    {
        Say("closed");
        CWnd::OnDestroy();
        PostQuitMessage(0);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHelperWnd, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()
} // namespace

// sys_test_helper mutex <name> | window <title> <iconic 0|1> [detached]
// Detached (started by the layer, standard input empty) it ends only on WM_CLOSE.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    CHelperWnd wnd;
    if (argc >= 3 && std::strcmp(argv[1], "mutex") == 0) {
        CreateMutexA(NULL, TRUE, argv[2]);
        Say(GetLastError() == ERROR_ALREADY_EXISTS ? "exists" : "held");
    } else if (argc >= 4 && std::strcmp(argv[1], "window") == 0) {
        DWORD dwStyle = WS_OVERLAPPEDWINDOW | (std::strcmp(argv[3], "1") == 0 ? WS_VISIBLE | WS_MINIMIZE : 0);
        if (!wnd.CreateEx(0, NULL, argv[2], dwStyle, 10, 10, 400, 300, NULL, NULL))
            return 3;
        Say("published");
    } else {
        return 2;
    }
    // Never outlives a test that failed before closing it.
    QTimer::singleShot(30000, [] { PostQuitMessage(1); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    if (argc < 5 || std::strcmp(argv[4], "detached") != 0) {
        // Ends when the test closes our standard input.
        QObject::connect(&input, &QSocketNotifier::activated, [] {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                PostQuitMessage(0);
        });
    } else {
        input.setEnabled(false);
    }
    AfxRunLoop(&app);
    int nExitCode = 0;
    AfxIsQuitPending(&nExitCode);
    return nExitCode;
}
