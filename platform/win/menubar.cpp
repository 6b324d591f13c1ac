// A window's menu shown as a Qt menu bar: opening a pop-up sends WM_INITMENUPOPUP first,
// choosing an item posts WM_COMMAND.
#include "platform/win/menuimpl_p.h"
#include "platform/win/wndimpl_p.h"
#include "platform/win/afxwinbridge_p.h"

#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <memory>

namespace {

template <class Container> void FillItems(Container* pContainer, HWND hWnd, HMENU hMenu);

QMenu* MakePopup(QWidget* pParent, HWND hWnd, HMENU hPopup, UINT nIndex, const CString& strText)
{
    auto* pQMenu = new QMenu(AfxToQString(strText), pParent);
    // Win32 draws every separator of a menu, leading and doubled ones too.
    pQMenu->setSeparatorsCollapsible(false);
    QObject::connect(pQMenu, &QMenu::aboutToShow, pQMenu, [pQMenu, hWnd, hPopup, nIndex] {
        // The window brings the items up to date, then the pop-up shows them as they are now.
        ::SendMessage(hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), MAKELPARAM(nIndex, FALSE));
        FillItems(pQMenu, hWnd, hPopup);
    });
    FillItems(pQMenu, hWnd, hPopup);
    return pQMenu;
}

// The items of one menu level into a menu bar or a pop-up, built anew each time.
template <class Container> void FillItems(Container* pContainer, HWND hWnd, HMENU hMenu)
{
    for (QMenu* pOldSub : pContainer->template findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        pOldSub->deleteLater();
    pContainer->clear();
    AfxMenuData* pData = AfxMenuDataOf(hMenu);
    if (!pData)
        return;
    UINT nIndex = 0;
    for (const AfxMenuItem& item : pData->items) {
        bool bEnabled = !(item.nFlags & (MF_GRAYED | MF_DISABLED));
        if (item.nFlags & MF_SEPARATOR) {
            pContainer->addSeparator();
        } else if (item.nFlags & MF_POPUP) {
            QMenu* pSub = MakePopup(pContainer, hWnd, item.hSubMenu, nIndex, item.strText);
            pSub->menuAction()->setEnabled(bEnabled);
            pContainer->addMenu(pSub);
        } else {
            // "\t" separates the accelerator text, which Qt shows right-aligned as Windows does.
            QAction* pAction = pContainer->addAction(AfxToQString(item.strText));
            pAction->setEnabled(bEnabled);
            pAction->setCheckable(item.nFlags & MF_CHECKED);
            pAction->setChecked(item.nFlags & MF_CHECKED);
            UINT nID = item.nID;
            QObject::connect(pAction, &QAction::triggered, pAction,
                             [hWnd, nID] { ::PostMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, 0), 0); });
        }
        ++nIndex;
    }
}

// The top level of the bar as it was built: rebuilt only when it changes.
struct BarShape {
    std::vector<std::pair<UINT, CString>> items;
    bool operator==(const BarShape&) const = default;
};

BarShape ShapeOf(HMENU hMenu)
{
    BarShape shape;
    if (AfxMenuData* pData = AfxMenuDataOf(hMenu))
        for (const AfxMenuItem& item : pData->items)
            shape.items.emplace_back(item.nFlags, item.strText);
    return shape;
}

} // namespace

CMenu* CWnd::GetMenu() const
{
    AfxWndState* pState = AfxStateOf(this);
    return pState ? pState->pMenu : nullptr;
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    AfxWndState* pState = AfxStateOf(this);
    if (!pState || !pState->pWidget || !pState->bIsTopLevel())
        return FALSE;
    if (AfxMenuData* pOld = AfxMenuDataOf(pState->pMenu ? pState->pMenu->m_hMenu : nullptr))
        pOld->onChange = nullptr;
    pState->pMenu = pMenu;
    QWidget* pShell = pState->pWidget->window();
    QMenuBar* pBar = pShell->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    AfxMenuData* pData = AfxMenuDataOf(pMenu ? pMenu->m_hMenu : nullptr);
    if (!pData) {
        delete pBar;
        return TRUE;
    }
    if (!pBar) {
        pBar = new QMenuBar(pShell);
        pShell->layout()->setMenuBar(pBar);
    }
    HWND hWnd = m_hWnd;
    HMENU hMenu = pMenu->m_hMenu;
    FillItems(pBar, hWnd, hMenu);
    auto shape = std::make_shared<BarShape>(ShapeOf(hMenu));
    QPointer<QMenuBar> pGuard(pBar);
    pData->onChange = [pGuard, hWnd, hMenu, shape] {
        BarShape now = ShapeOf(hMenu);
        if (!pGuard || now == *shape)
            return;
        *shape = now;
        FillItems(pGuard.data(), hWnd, hMenu);
    };
    return TRUE;
}
