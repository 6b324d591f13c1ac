// Delivery of messages to window objects: the current message, exceptions, PreTranslateMessage.
#include "platform/win/wndimpl_p.h"
#include "platform/afx.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/wndwidget_p.h"

#include <vector>

namespace {

std::vector<MSG>& CurrentMessages()
{
    static std::vector<MSG> stack;
    return stack;
}

// After an exception escaped a handler: a failed creation fails the window, a failed paint ends
// quietly (the area counts as painted, so no paint loop follows), anything else is reported
// with the framework's message box and ends its handler.
LRESULT ProcessWndProcException(CException* e, UINT message)
{
    LRESULT lResult = message == WM_CREATE ? -1 : 0;
    if (message != WM_CREATE && message != WM_PAINT)
        e->ReportError(MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
    e->Delete();
    return lResult;
}

} // namespace

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CurrentMessages().push_back(MSG{hWnd, message, wParam, lParam, 0, POINT{0, 0}});
    LRESULT lResult = 0;
    try {
        lResult = pWnd->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        lResult = ProcessWndProcException(e, message);
    } catch (...) {
        // Nothing else may cross Qt's event loop either; a foreign exception has no report of its own.
        lResult = message == WM_CREATE ? -1 : 0;
    }
    CurrentMessages().pop_back();
    return lResult;
}

const MSG* CWnd::GetCurrentMessage()
{
    static MSG none{};
    return CurrentMessages().empty() ? &none : &CurrentMessages().back();
}

LRESULT CWnd::Default()
{
    const MSG* pMsg = GetCurrentMessage();
    return DefWindowProc(pMsg->message, pMsg->wParam, pMsg->lParam);
}

BOOL AfxWalkPreTranslate(MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd;) {
        AfxWndState* pState = AfxStateOf(hWnd);
        if (!pState)
            break;
        if (pState->pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (pState->bIsTopLevel())
            break;
        hWnd = pState->hWndParent;
    }
    return FALSE;
}

void AfxDispatchQueuedMessage(MSG& msg)
{
    if (AfxWalkPreTranslate(&msg))
        return;
    // The window may have gone while PreTranslateMessage ran.
    if (AfxWndState* pState = AfxStateOf(msg.hwnd))
        AfxCallWndProc(pState->pWnd, msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

BOOL AfxGetPaintRect(const CWnd* pWnd, RECT* pRect)
{
    auto* pWidget = dynamic_cast<AfxWndWidget*>(AfxWidgetOf(pWnd));
    if (!pWidget || pWidget->paintRect().isNull())
        return FALSE;
    QRect r = pWidget->paintRect();
    *pRect = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    return TRUE;
}
