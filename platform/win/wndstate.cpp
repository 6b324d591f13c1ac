// The handle table: which window object and widgets a handle stands for.
#include "platform/win/wndimpl_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/wndwidget_p.h"
#include "platform/core/afxcodepage.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Every live window in creation order, which matters for child enumeration (tab order,
// destruction order), with indexes by handle and by widget: forms look their controls up
// several times for every row they show.
struct WindowTable {
    // ordered owns every AfxWndState, while byHandle and byWidget hold raw pointers into it, so an
    // entry must leave both maps before its unique_ptr is erased from ordered.
    std::vector<std::unique_ptr<AfxWndState>> ordered;
    std::unordered_map<HWND, AfxWndState*> byHandle;
    std::unordered_map<const QWidget*, AfxWndState*> byWidget;
};

// The table is a function-local static, built on first use, so lookups made before any window
// exists find empty maps.
WindowTable& Windows()
{
    static WindowTable table;
    return table;
}

const std::vector<std::unique_ptr<AfxWndState>>& Table()
{
    return Windows().ordered;
}

} // namespace

AfxWndState* AfxStateOf(HWND hWnd)
{
    const auto& byHandle = Windows().byHandle;
    // A null handle is never looked up and gives nullptr, as does any handle not in the table,
    // including one already released.
    auto it = hWnd ? byHandle.find(hWnd) : byHandle.end();
    return it != byHandle.end() ? it->second : nullptr;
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
    // The stored style never carries WS_VISIBLE, whatever cs.style held.
    pState->dwStyle = DWORD(cs.style) & ~DWORD(WS_VISIBLE);
    pState->dwExStyle = cs.dwExStyle;
    pState->strText = cs.lpszName ? cs.lpszName : "";
    // For a child window, hMenu carries the control ID and is narrowed to UINT, so (HMENU)1001
    // gives nID 1001; other windows keep the default nID.
    if (cs.style & WS_CHILD)
        pState->nID = UINT(reinterpret_cast<UINT_PTR>(cs.hMenu));

    // A null or unknown parent handle gives a null parent widget, so a child gets no parent widget
    // and a top-level shell gets no owner.
    QWidget* pParentWidget = AfxWidgetOfHandle(cs.hwndParent);
    QWidget* pClient = pClientWidget;
    if (cs.style & WS_CHILD) {
        if (!pClient)
            pClient = new AfxWndWidget(pParentWidget);
        else
            pClient->setParent(pParentWidget);
        // Negative widths and heights are clamped to 0 for the child's geometry.
        pClient->setGeometry(cs.x, cs.y, std::max(cs.cx, 0), std::max(cs.cy, 0));
    } else {
        if (!pClient)
            pClient = new AfxWndWidget(nullptr);
        // An owned window stays above its owner, as Win32 keeps popups above their owner.
        auto* pShell = new AfxShellWidget(pParentWidget ? pParentWidget->window() : nullptr, pClient, DWORD(cs.style));
        pShell->setWindowTitle(AfxToQString(pState->strText));
        // CW_USEDEFAULT positions become 0, and default or non-positive sizes fall back to
        // 640x480, so cx = CW_USEDEFAULT with cy = 300 gives a 640x300 client.
        int x = cs.x == CW_USEDEFAULT ? 0 : cs.x;
        int y = cs.y == CW_USEDEFAULT ? 0 : cs.y;
        int cx = cs.cx == CW_USEDEFAULT || cs.cx <= 0 ? 640 : cs.cx;
        int cy = cs.cy == CW_USEDEFAULT || cs.cy <= 0 ? 480 : cs.cy;
        pShell->move(x, y);
        AfxResizeShell(pState.get(), pShell, QSize(cx, cy));
    }
    pClient->setEnabled((cs.style & WS_DISABLED) == 0);
    pState->pWidget = pClient;

    // The handle is the state's own address, so it is unique while the state lives, and the
    // enumeration functions turn table entries back into handles with a cast.
    HWND hWnd = reinterpret_cast<HWND>(pState.get());
    WindowTable& windows = Windows();
    windows.byHandle.emplace(hWnd, pState.get());
    // insert_or_assign lets this window take over a widget address that an earlier window's dead
    // widget left behind, instead of keeping the stale entry.
    windows.byWidget.insert_or_assign(pClient, pState.get());
    // Ownership moves last, after both maps hold the raw pointer; the push order is the creation
    // order that every enumeration reports.
    windows.ordered.push_back(std::move(pState));
    return hWnd;
}

void AfxReleaseWindowState(HWND hWnd)
{
    // A second release of the same handle finds nothing and does nothing.
    AfxWndState* pState = AfxStateOf(hWnd);
    if (!pState)
        return;
    WindowTable& windows = Windows();
    windows.byHandle.erase(hWnd);
    // The maps are searched by value rather than by pState->pWidget, because that pointer may no
    // longer hold the address the window was registered under.
    std::erase_if(windows.byWidget, [pState](const auto& entry) { return entry.second == pState; });
    if (QWidget* pWidget = pState->pWidget) {
        // For a top-level window the client's window() is the shell around it, so the shell goes
        // with the client inside it; for a child only the client goes.
        QWidget* pGone = pState->bIsTopLevel() ? pWidget->window() : pWidget;
        pGone->hide();
        // Later, since the destruction may run inside one of the widget's own event handlers.
        pGone->deleteLater();
    }
    auto& ordered = windows.ordered;
    // The state is destroyed here, so pState must not be used after this erase.
    ordered.erase(std::find_if(ordered.begin(), ordered.end(), [pState](const auto& p) { return p.get() == pState; }));
}

std::vector<HWND> AfxChildWindows(HWND hWnd)
{
    std::vector<HWND> children;
    // A linear scan in creation order that returns direct children only; owned top-level windows
    // naming this one as parent are left out.
    for (const auto& pState : Table())
        if (pState->hWndParent == hWnd && !pState->bIsTopLevel())
            children.push_back(reinterpret_cast<HWND>(pState.get()));
    return children;
}

AfxWndState* AfxChildWithId(HWND hWnd, UINT nID)
{
    // When two children share an ID, the first one created wins.
    for (const auto& pState : Table())
        if (pState->hWndParent == hWnd && !pState->bIsTopLevel() && pState->nID == nID)
            return pState.get();
    return nullptr;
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
    const auto& byWidget = Windows().byWidget;
    auto it = pWidget ? byWidget.find(pWidget) : byWidget.end();
    // A widget that died leaves its address behind until its window is released.
    return it != byWidget.end() && it->second->pWidget == pWidget ? it->second->pWnd : nullptr;
}

QString AfxToQString(const char* pszText)
{
    // Null text converts as empty, through code page 1252 to UTF-16.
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
    // A non-positive buffer size writes nothing, not even a terminator.
    if (nMaxCount <= 0)
        return 0;
    // Room is kept for the terminator, and the count returned excludes it: "Hello" with nMaxCount
    // 4 copies "Hel", writes '\0' at index 3 and returns 3.
    int nCopy = std::min(nMaxCount - 1, text.GetLength());
    std::memcpy(lpBuffer, text.GetString(), size_t(nCopy));
    lpBuffer[nCopy] = '\0';
    return nCopy;
}
