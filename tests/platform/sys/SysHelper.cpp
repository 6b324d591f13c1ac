// A second process for the tests: holds a named mutex, or publishes a window that a posted
// WM_CLOSE closes. Prints one line when it is ready, then runs until told to end.
#include "platform/afx.h"
#include "sys/afxwinregistry.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
HWND g_hWnd = reinterpret_cast<HWND>(uintptr_t(0x1000));
}

// The window layer's part, as far as this helper's one window needs it.
BOOL PostMessage(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (hWnd == g_hWnd && message == WM_CLOSE) {
        AfxWithdrawTopLevelWindow(hWnd);
        std::printf("closed\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }
    return TRUE;
}

// sys_test_helper mutex <name> | window <title> <iconic 0|1> [detached]
// Detached (started by the layer, standard input empty) it ends only on WM_CLOSE.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], "mutex") == 0) {
        CreateMutexA(NULL, TRUE, argv[2]);
        std::printf(GetLastError() == ERROR_ALREADY_EXISTS ? "exists\n" : "held\n");
    } else if (argc >= 4 && std::strcmp(argv[1], "window") == 0) {
        AfxPublishTopLevelWindow(g_hWnd, argv[2], std::strcmp(argv[3], "1") == 0);
        std::printf("published\n");
    } else {
        return 2;
    }
    std::fflush(stdout);
    // Never outlives a test that failed before closing it.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    if (argc >= 5 && std::strcmp(argv[4], "detached") == 0)
        return app.exec();
    // Ends when the test closes our standard input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::exit(0);
    });
    return app.exec();
}
