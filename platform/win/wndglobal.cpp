// Win32's calls on window handles: this program's windows directly, other programs' through their published windows.
#include "platform/win/wndimpl_p.h"
#include "platform/sys/afxpublishedwindows_p.h"

#include <QGuiApplication>
#include <QScreen>


// A handle with no state in this program, a foreign one included, gets 0 without any call, so
// sends reach only this program's windows.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    AfxWndState* pState = AfxStateOf(hWnd);
    return pState ? AfxCallWndProc(pState->pWnd, hWnd, message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (AfxIsForeignWindow(hWnd))
        return AfxPostForeignMessage(hWnd, message, wParam, lParam);
    return AfxPostMessageToWindow(hWnd, message, wParam, lParam);
}

// The class name is ignored and only the title is matched. This program's top-level windows are
// searched first, in the order AfxTopLevelWindows gives, and published foreign windows after them.
HWND FindWindow(LPCSTR, LPCSTR lpWindowName)
{
    // A null title finds nothing.
    if (!lpWindowName)
        return nullptr;
    for (CWnd* pWnd : AfxTopLevelWindows())
        if (AfxStateOf(pWnd)->strText == lpWindowName)
            return pWnd->m_hWnd;
    return AfxFindForeignWindow(lpWindowName);
}

BOOL IsWindow(HWND hWnd)
{
    if (AfxIsForeignWindow(hWnd))
        return AfxIsForeignWindowAlive(hWnd);
    return AfxStateOf(hWnd) != nullptr;
}

BOOL IsIconic(HWND hWnd)
{
    if (AfxIsForeignWindow(hWnd))
        return AfxIsForeignWindowIconic(hWnd);
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    return pWnd && pWnd->IsIconic();
}

BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    if (AfxIsForeignWindow(hWnd))
        return AfxShowForeignWindow(hWnd, nCmdShow);
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    return pWnd && pWnd->ShowWindow(nCmdShow);
}

BOOL SetForegroundWindow(HWND hWnd)
{
    // A foreign window is brought forward by showing it with SW_SHOW.
    if (AfxIsForeignWindow(hWnd))
        return AfxShowForeignWindow(hWnd, SW_SHOW);
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    return pWnd && pWnd->SetForegroundWindow();
}

int GetWindowText(HWND hWnd, LPSTR lpString, int nMaxCount)
{
    if (!AfxIsForeignWindow(hWnd)) {
        CWnd* pWnd = CWnd::FromHandle(hWnd);
        if (pWnd)
            return pWnd->GetWindowText(lpString, nMaxCount);
        // For a handle of this program with no window object, the buffer receives the empty text.
        // With a null buffer, 0 comes back and nothing is copied.
        return lpString ? AfxCopyText(CString(), lpString, nMaxCount) : 0;
    }
    return lpString ? AfxCopyText(AfxGetForeignWindowText(hWnd), lpString, nMaxCount) : 0;
}

int GetSystemMetrics(int nIndex)
{
    QScreen* pScreen = QGuiApplication::primaryScreen();
    // Without a primary screen, the metrics fall back to a 1920x1080 screen whose work area is the
    // whole screen.
    QRect screen = pScreen ? pScreen->geometry() : QRect(0, 0, 1920, 1080);
    QRect work = pScreen ? pScreen->availableGeometry() : screen;
    // Windows' values at 96 dpi with the standard theme.
    switch (nIndex) {
    case SM_CXSCREEN: return screen.width();
    case SM_CYSCREEN: return screen.height();
    case SM_CXFULLSCREEN: return work.width();
    // The full-screen height is the work area less one caption height of 23, so a 1080-pixel work
    // area gives 1057.
    case SM_CYFULLSCREEN: return work.height() - 23;
    case SM_CXVSCROLL: return 17;
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 20;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    // Any index not listed here returns 0.
    default: return 0;
    }
}
