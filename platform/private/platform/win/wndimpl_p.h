// The window layer's own bookkeeping behind HWNDs: for platform/win's sources only.
#pragma once

#include "platform/win/wnd.h"

#include <QPointer>
#include <QWidget>

#include <map>

class CMenu;

// What a handle stands for; the HWND is this record's address.
struct AfxWndState {
    CWnd* pWnd = nullptr;
    QPointer<QWidget> pWidget;    // the client area; for a top-level window its window() is the shell
    HWND hWndParent = nullptr;    // the parent of a child, the owner of a popup
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    UINT nID = 0;
    CString strText;
    HICON hIconBig = nullptr;
    HICON hIconSmall = nullptr;
    HFONT hFont = nullptr;        // null: the system font
    CMenu* pMenu = nullptr;       // the menu bar (frames)
    CMenu* pSystemMenu = nullptr;
    BOOL bDestroying = FALSE;
    BOOL bPublished = FALSE;      // a top-level window known to other programs
    BOOL bIsTopLevel() const { return (dwStyle & WS_CHILD) == 0; }
};

AfxWndState* AfxStateOf(HWND hWnd);      // null for unknown handles
AfxWndState* AfxStateOf(const CWnd* pWnd);

// Creates the record and the widgets of a new window; a top-level window gets a shell around its client.
HWND AfxCreateWindowState(CWnd* pWnd, const CREATESTRUCT& cs, QWidget* pClientWidget);
// Forgets a destroyed window: its handle becomes invalid and its widgets go.
void AfxReleaseWindowState(HWND hWnd);
// The live windows whose parent is hWnd, in creation order.
std::vector<HWND> AfxChildWindows(HWND hWnd);
// The first of them with the control id nID, or null.
AfxWndState* AfxChildWithId(HWND hWnd, UINT nID);

// Delivers a message to a window as Win32 delivers it to a window procedure: exceptions from
// the handler are caught and reported here (a paint's are swallowed and the window validated).
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// A queued or input message: PreTranslateMessage of the window and its parents first, then dispatch.
void AfxDispatchQueuedMessage(MSG& msg);
// PreTranslateMessage of the window and its parents up to its top-level window, then the application's.
BOOL AfxWalkPreTranslate(MSG* pMsg);

// A top-level window's new size; without WS_THICKFRAME the window offers no sizing, so the
// window manager is told the size is fixed.
void AfxResizeShell(const AfxWndState* pState, QWidget* pShell, const QSize& size);

// The top-level window's caption, shown and published to other programs.
void AfxApplyTopLevelState(AfxWndState* pState);

// Timers of a window go with it.
void AfxKillWindowTimers(HWND hWnd);

// Puts a message into the queue of one of this program's windows (any thread may call it).
BOOL AfxPostMessageToWindow(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// This program's top-level windows, in creation order.
std::vector<CWnd*> AfxTopLevelWindows();

// Win32's copy of a text into a caller's buffer of nMaxCount bytes: cut, NUL-terminated; the length copied.
int AfxCopyText(const CString& text, LPSTR lpBuffer, int nMaxCount);
