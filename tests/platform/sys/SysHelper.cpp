// A second process for the tests: holds a named mutex, or creates a real top-level window of the
// window layer (published at creation, never shown unless minimised) that a posted WM_CLOSE closes.
// Prints one line when it is ready, then runs until told to end.
#include "platform/afx.h"
#include "platform/win/wndqueue_p.h"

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

// Held as a program's application object holds its main window: it lives on after the loop ends.
CHelperWnd* g_pWindow = nullptr;

bool HasOption(int argc, char** argv, const char* pszOption)
{
    for (int i = 4; i < argc; ++i)
        if (std::strcmp(argv[i], pszOption) == 0)
            return true;
    return false;
}
} // namespace

// sys_test_helper mutex <name> | sharedmutex <folder> <name> | window <title> <iconic 0|1> [detached] [noclose]
// Detached (started by the layer, standard input empty) it ends only on WM_CLOSE. Noclose greys the
// Close item of the window's system menu, as a program that must be ended its own way does.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "mutex") == 0) {
        HANDLE hMutex = CreateMutexA(NULL, TRUE, argv[2]);
        Say(!hMutex ? "refused" : GetLastError() == ERROR_ALREADY_EXISTS ? "exists" : "held");
    } else if (argc >= 4 && std::strcmp(argv[1], "sharedmutex") == 0) {
        HANDLE hMutex = AfxCreateSharedMutex(argv[2], argv[3]);
        Say(!hMutex ? "refused" : GetLastError() == ERROR_ALREADY_EXISTS ? "exists" : "held");
    } else if (argc >= 4 && std::strcmp(argv[1], "window") == 0) {
        DWORD dwStyle = WS_OVERLAPPEDWINDOW | (std::strcmp(argv[3], "1") == 0 ? WS_VISIBLE | WS_MINIMIZE : 0);
        g_pWindow = new CHelperWnd;
        if (!g_pWindow->CreateEx(0, NULL, argv[2], dwStyle, 10, 10, 400, 300, NULL, NULL))
            return 3;
        if (HasOption(argc, argv, "noclose"))
            g_pWindow->GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        Say("published");
    } else {
        return 2;
    }
    // Never outlives a test that failed before closing it.
    QTimer::singleShot(30000, [] { PostQuitMessage(1); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    if (!HasOption(argc, argv, "detached")) {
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
