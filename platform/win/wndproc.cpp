// Delivery of messages to window objects: the current message, exceptions, PreTranslateMessage.
#include "win/wndimpl.h"
#include "win/afxwinbridge.h"
#include "win/wndwidget.h"

#include <vector>

namespace {

std::vector<MSG>& CurrentMessages()
{
    static std::vector<MSG> stack;
    return stack;
}

// Win32 and the framework after an exception escaped a handler: creation fails, a paint is
// validated silently, anything else ends its handler.
LRESULT AfxProcessWndProcException(UINT message)
{
    if (message == WM_CREATE)
        return -1;
    // A paint that failed still ends, so the area counts as painted and no paint loop follows.
    return 0;
}

} // namespace

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CurrentMessages().push_back(MSG{hWnd, message, wParam, lParam, 0, POINT{0, 0}});
    LRESULT lResult = 0;
    try {
        lResult = pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        lResult = AfxProcessWndProcException(message);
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
