// The handle table: which window object and widgets a handle stands for.
#include "win/wndimpl.h"
#include "win/afxwinbridge.h"
#include "win/wndwidget.h"
#include "core/afxcodepage.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Creation order matters for child enumeration (tab order, destruction order).
std::vector<std::unique_ptr<AfxWndState>>& Table()
{
    static std::vector<std::unique_ptr<AfxWndState>> table;
    return table;
}

} // namespace

AfxWndState* AfxStateOf(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    for (const auto& pState : Table())
        if (reinterpret_cast<HWND>(pState.get()) == hWnd)
            return pState.get();
    return nullptr;
}

AfxWndState* AfxStateOf(const CWnd* pWnd)
{
    return pWnd ? AfxStateOf(pWnd->m_hWnd) : nullptr;
}

HWND AfxCreateWindowState(CWnd* pWnd, const CREATESTRUCT& cs, QWidget* pClientWidget)
{
    auto pState = std::make_unique<AfxWndState>();
    pState->pWnd = pWnd;
    pState->hWndParent = cs.hwndParent;
    pState->dwStyle = DWORD(cs.style) & ~DWORD(WS_VISIBLE);
    pState->dwExStyle = cs.dwExStyle;
    pState->strText = cs.lpszName ? cs.lpszName : "";
    if (cs.style & WS_CHILD)
        pState->nID = UINT(reinterpret_cast<UINT_PTR>(cs.hMenu));

    QWidget* pParentWidget = AfxWidgetOfHandle(cs.hwndParent);
    QWidget* pClient = pClientWidget;
    if (cs.style & WS_CHILD) {
        if (!pClient)
            pClient = new AfxWndWidget(pParentWidget);
        else
            pClient->setParent(pParentWidget);
        pClient->setGeometry(cs.x, cs.y, std::max(cs.cx, 0), std::max(cs.cy, 0));
    } else {
        if (!pClient)
            pClient = new AfxWndWidget(nullptr);
        // An owned window stays above its owner, as Win32 keeps popups above their owner.
        auto* pShell = new AfxShellWidget(pParentWidget ? pParentWidget->window() : nullptr, pClient, DWORD(cs.style));
        pShell->setWindowTitle(AfxToQString(pState->strText));
        int x = cs.x == CW_USEDEFAULT ? 0 : cs.x;
        int y = cs.y == CW_USEDEFAULT ? 0 : cs.y;
        int cx = cs.cx == CW_USEDEFAULT || cs.cx <= 0 ? 640 : cs.cx;
        int cy = cs.cy == CW_USEDEFAULT || cs.cy <= 0 ? 480 : cs.cy;
        pShell->move(x, y);
        AfxResizeShell(pState.get(), pShell, QSize(cx, cy));
    }
    pClient->setEnabled((cs.style & WS_DISABLED) == 0);
    pState->pWidget = pClient;

    HWND hWnd = reinterpret_cast<HWND>(pState.get());
    Table().push_back(std::move(pState));
    return hWnd;
}

void AfxReleaseWindowState(HWND hWnd)
{
    auto& table = Table();
    auto it = std::find_if(table.begin(), table.end(),
                           [hWnd](const auto& p) { return reinterpret_cast<HWND>(p.get()) == hWnd; });
    if (it == table.end())
        return;
    AfxWndState* pState = it->get();
    if (QWidget* pWidget = pState->pWidget) {
        QWidget* pGone = pState->bIsTopLevel() ? pWidget->window() : pWidget;
        pGone->hide();
        // Later, since the destruction may run inside one of the widget's own event handlers.
        pGone->deleteLater();
    }
    table.erase(it);
}

std::vector<HWND> AfxChildWindows(HWND hWnd)
{
    std::vector<HWND> children;
    for (const auto& pState : Table())
        if (pState->hWndParent == hWnd && !pState->bIsTopLevel())
            children.push_back(reinterpret_cast<HWND>(pState.get()));
    return children;
}

QWidget* AfxWidgetOfHandle(HWND hWnd)
{
    AfxWndState* pState = AfxStateOf(hWnd);
    return pState ? pState->pWidget.data() : nullptr;
}

QWidget* AfxWidgetOf(const CWnd* pWnd)
{
    return pWnd ? AfxWidgetOfHandle(pWnd->m_hWnd) : nullptr;
}

CWnd* AfxWndOfWidget(const QWidget* pWidget)
{
    if (!pWidget)
        return nullptr;
    for (const auto& pState : Table())
        if (pState->pWidget == pWidget)
            return pState->pWnd;
    return nullptr;
}

QString AfxToQString(const char* pszText)
{
    return QString::fromStdU16String(AfxCp1252ToUtf16(pszText ? pszText : ""));
}

CString AfxFromQString(const QString& text)
{
    return CString(AfxUtf16ToCp1252(text.toStdU16String()));
}

std::vector<CWnd*> AfxTopLevelWindows()
{
    std::vector<CWnd*> windows;
    for (const auto& pState : Table())
        if (pState->bIsTopLevel() && !pState->bDestroying)
            windows.push_back(pState->pWnd);
    return windows;
}

int AfxCopyText(const CString& text, LPSTR lpBuffer, int nMaxCount)
{
    if (nMaxCount <= 0)
        return 0;
    int nCopy = std::min(nMaxCount - 1, text.GetLength());
    std::memcpy(lpBuffer, text.GetString(), size_t(nCopy));
    lpBuffer[nCopy] = '\0';
    return nCopy;
}
