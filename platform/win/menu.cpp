/*
 * Implements menus over AfxMenuData records. An HMENU is a record's address and is valid only
 * while the record is in the Menus set, so entry points check handles through AfxMenuDataOf and
 * treat a stale or foreign one as no menu. A CMenu either owns a record (pPermanent, set by Attach
 * and destroyed with that CMenu) or is a temporary wrapper that the record itself holds after
 * FromHandle. Items live in vectors, pop-ups refer to sub-menus by handle, and FreeMenu releases a
 * whole tree. Every change calls the onChange callbacks of all menus, which is how a system menu
 * keeps its window's close box in step with its Close item.
 */
#include "platform/win/menuimpl_p.h"
#include "platform/win/wndimpl_p.h"
#include "platform/win/resources.h"

#include <QWidget>

#include <map>
#include <set>

namespace {

// Registry of live menu records; a pointer that is not in it is not a menu.
std::set<AfxMenuData*>& Menus()
{
    static std::set<AfxMenuData*> menus;
    return menus;
}

void FreeMenu(HMENU hMenu);

// The system menus of the windows; those of windows still open when the program ends go with it.
std::map<HWND, HMENU>& SystemMenus()
{
    struct Table {
        Table() { Menus(); } // made first, the menus outlive this table
        // At program end, the system menus of windows that were never freed are released along
        // with the table.
        ~Table()
        {
            for (const auto& [hWnd, hMenu] : menus)
                FreeMenu(hMenu);
        }
        std::map<HWND, HMENU> menus;
    };
    static Table table;
    return table.menus;
}

// Sub-menus are freed first; then any CMenu still pointing at the record is cleared so it keeps no
// dangling handle. A null or already freed handle is ignored, which also ends the recursion at
// plain items.
void FreeMenu(HMENU hMenu)
{
    AfxMenuData* pData = AfxMenuDataOf(hMenu);
    if (!pData)
        return;
    for (const AfxMenuItem& item : pData->items)
        FreeMenu(item.hSubMenu);
    if (pData->pPermanent)
        pData->pPermanent->m_hMenu = nullptr;
    if (pData->pTemporary)
        pData->pTemporary->m_hMenu = nullptr;
    Menus().erase(pData);
    delete pData;
}

// The item an MF_BYCOMMAND or MF_BYPOSITION reference means; by command it is looked for in pop-ups too.
AfxMenuItem* FindItem(HMENU hMenu, UINT nItem, UINT nFlags, AfxMenuData** ppOwner = nullptr)
{
    AfxMenuData* pData = AfxMenuDataOf(hMenu);
    if (!pData)
        return nullptr;
    if (nFlags & MF_BYPOSITION) {
        if (nItem >= pData->items.size())
            return nullptr;
        if (ppOwner)
            *ppOwner = pData;
        return &pData->items[nItem];
    }
    // The search is depth first in item order, so a command inside an earlier pop-up is found
    // before a matching top-level item further down. ppOwner receives the menu that actually holds
    // the item, which callers need in order to insert into or erase from the right vector.
    for (AfxMenuItem& item : pData->items) {
        if (!(item.nFlags & MF_POPUP) && !(item.nFlags & MF_SEPARATOR) && item.nID == nItem) {
            if (ppOwner)
                *ppOwner = pData;
            return &item;
        }
        if (item.hSubMenu)
            if (AfxMenuItem* pFound = FindItem(item.hSubMenu, nItem, nFlags, ppOwner))
                return pFound;
    }
    return nullptr;
}

// Only the flag bits that menus store are kept. For a pop-up the id argument carries the sub-menu
// handle, otherwise the command id, and separators get no text.
AfxMenuItem MakeItem(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    AfxMenuItem item;
    item.nFlags = nFlags & (MF_SEPARATOR | MF_POPUP | MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBREAK | MF_MENUBARBREAK);
    if (nFlags & MF_POPUP)
        item.hSubMenu = reinterpret_cast<HMENU>(nIDNewItem);
    else
        item.nID = UINT(nIDNewItem);
    if (!(nFlags & MF_SEPARATOR) && lpszNewItem)
        item.strText = lpszNewItem;
    return item;
}

// A change anywhere may concern a shown menu bar or a system menu's Close item.
void Changed()
{
    for (AfxMenuData* pMenu : Menus())
        if (pMenu->onChange)
            pMenu->onChange();
}

// The close box follows the system menu's Close item.
void UpdateCloseBox(HWND hWnd)
{
    AfxWndState* pState = AfxStateOf(hWnd);
    // Only top-level windows that have a widget have a close box to follow.
    if (!pState || !pState->pWidget || !pState->bIsTopLevel())
        return;
    QWidget* pShell = pState->pWidget->window();
    bool bEnabled = AfxIsSystemCloseEnabled(hWnd);
    // When the button already matches there is nothing to do, which avoids the hide and re-show
    // below.
    if (pShell->windowFlags().testFlag(Qt::WindowCloseButtonHint) == bEnabled)
        return;
    // New window flags hide a shown window; show it again in the state it had.
    bool bVisible = pShell->isVisible();
    Qt::WindowStates states = pShell->windowState();
    pShell->setWindowFlag(Qt::WindowCloseButtonHint, bEnabled);
    if (bVisible) {
        pShell->setWindowState(states);
        pShell->show();
    }
}

// Builds one level of a menu resource; returns the index after its last item.
size_t BuildLevel(HMENU hMenu, const AFX_MENU_ITEM_RESOURCE* pItems, size_t nCount, size_t nIndex)
{
    AfxMenuData* pData = AfxMenuDataOf(hMenu);
    while (nIndex < nCount) {
        const AFX_MENU_ITEM_RESOURCE& res = pItems[nIndex++];
        // MF_POPUP is stripped so MakeItem does not read the entry's id as a sub-menu handle; the
        // new sub-menu is set just after.
        AfxMenuItem item = MakeItem(res.nFlags & ~UINT(MF_POPUP), res.nID, res.pszText);
        if (res.nFlags & MF_POPUP) {
            item.nFlags |= MF_POPUP;
            item.hSubMenu = AfxNewMenu();
            nIndex = BuildLevel(item.hSubMenu, pItems, nCount, nIndex);
        }
        pData->items.push_back(item);
        if (res.nFlags & MF_END)
            break;
    }
    return nIndex;
}

// Sets the flags of nMask from nFlags; returns the previous ones, or (UINT)-1 for no such item.
UINT ChangeItemFlags(HMENU hMenu, UINT nItem, UINT nFlags, UINT nMask)
{
    // nFlags carries both MF_BYPOSITION and the new state, but only bits in nMask change, so
    // EnableMenuItem(id, MF_GRAYED) leaves MF_CHECKED alone. Listeners run only when a bit
    // actually changes.
    AfxMenuItem* pItem = FindItem(hMenu, nItem, nFlags);
    if (!pItem)
        return UINT(-1);
    UINT nOld = pItem->nFlags & nMask;
    pItem->nFlags = (pItem->nFlags & ~nMask) | (nFlags & nMask);
    if (nOld != (nFlags & nMask))
        Changed();
    return nOld;
}

} // namespace

// A handle counts only while its record is registered, so a freed handle reads as null instead of
// dangling.
AfxMenuData* AfxMenuDataOf(HMENU hMenu)
{
    auto* pData = reinterpret_cast<AfxMenuData*>(hMenu);
    return pData && Menus().count(pData) ? pData : nullptr;
}

HMENU AfxNewMenu()
{
    auto* pData = new AfxMenuData;
    Menus().insert(pData);
    return reinterpret_cast<HMENU>(pData);
}

// With bCreate, the first request builds a system menu for the window, attaches the close-box
// callback and records the handle per window. A recorded handle whose menu has been freed counts
// as absent and is replaced.
HMENU AfxSystemMenuOf(HWND hWnd, BOOL bCreate)
{
    auto it = SystemMenus().find(hWnd);
    if (it != SystemMenus().end() && AfxMenuDataOf(it->second))
        return it->second;
    if (!bCreate)
        return nullptr;
    HMENU hMenu = AfxNewMenu();
    CMenu* pMenu = CMenu::FromHandle(hMenu);
    pMenu->AppendMenu(MF_STRING, SC_RESTORE, "&Wiederherstellen");
    pMenu->AppendMenu(MF_STRING, SC_MOVE, "&Verschieben");
    pMenu->AppendMenu(MF_STRING, SC_SIZE, "&Größe ändern");
    pMenu->AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimieren");
    pMenu->AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximieren");
    pMenu->AppendMenu(MF_SEPARATOR);
    pMenu->AppendMenu(MF_STRING, SC_CLOSE, "&Schließen\tAlt+F4");
    AfxMenuDataOf(hMenu)->onChange = [hWnd] { UpdateCloseBox(hWnd); };
    SystemMenus()[hWnd] = hMenu;
    return hMenu;
}

// A window without its own system menu keeps its close box. With one, the Close item must exist
// and be neither grayed nor disabled, and passing FALSE avoids creating a menu just to ask.
BOOL AfxIsSystemCloseEnabled(HWND hWnd)
{
    HMENU hMenu = AfxSystemMenuOf(hWnd, FALSE);
    if (!hMenu)
        return TRUE;
    UINT nState = CMenu::FromHandle(hMenu)->GetMenuState(SC_CLOSE, MF_BYCOMMAND);
    return nState != UINT(-1) && !(nState & (MF_GRAYED | MF_DISABLED));
}

void AfxFreeSystemMenu(HWND hWnd)
{
    auto it = SystemMenus().find(hWnd);
    if (it == SystemMenus().end())
        return;
    FreeMenu(it->second);
    SystemMenus().erase(it);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    if (!AfxStateOf(m_hWnd))
        return nullptr;
    if (bRevert) {
        // Back to the standard menu; Win32 then returns no menu.
        AfxFreeSystemMenu(m_hWnd);
        UpdateCloseBox(m_hWnd);
        return nullptr;
    }
    // The menu is created on first use, so every later call for the window returns the same menu.
    return CMenu::FromHandle(AfxSystemMenuOf(m_hWnd, TRUE));
}

// Only an owning CMenu destroys its menu; a temporary wrapper, or one whose menu was freed
// elsewhere, leaves it alone.
CMenu::~CMenu()
{
    if (AfxMenuData* pData = AfxMenuDataOf(m_hMenu))
        if (pData->pPermanent == this)
            DestroyMenu();
}

// The record's owner is returned when there is one. Otherwise one temporary wrapper per record is
// made and kept by the record, so repeated calls return the same pointer, valid until the menu is
// freed.
CMenu* CMenu::FromHandle(HMENU hMenu)
{
    AfxMenuData* pData = AfxMenuDataOf(hMenu);
    if (!pData)
        return nullptr;
    if (pData->pPermanent)
        return pData->pPermanent;
    if (!pData->pTemporary) {
        pData->pTemporary = std::make_unique<CMenu>();
        pData->pTemporary->m_hMenu = hMenu;
    }
    return pData->pTemporary.get();
}

// The whole tree is built from the resource before it is attached; FALSE when there is no such
// resource.
BOOL CMenu::LoadMenu(UINT nIDResource)
{
    size_t nCount = 0;
    const AFX_MENU_ITEM_RESOURCE* pItems = AfxFindMenuResource(nIDResource, &nCount);
    if (!pItems)
        return FALSE;
    HMENU hMenu = AfxNewMenu();
    BuildLevel(hMenu, pItems, nCount, 0);
    return Attach(hMenu);
}

// Detach comes first so the freed record no longer points at this CMenu; the menu goes with every
// sub-menu under it.
BOOL CMenu::DestroyMenu()
{
    if (!AfxMenuDataOf(m_hMenu))
        return FALSE;
    FreeMenu(Detach());
    return TRUE;
}

// Fails for a stale handle or when this CMenu already holds a menu; on success this object owns
// the menu and destroys it with itself.
BOOL CMenu::Attach(HMENU hMenu)
{
    AfxMenuData* pData = AfxMenuDataOf(hMenu);
    if (!pData || m_hMenu)
        return FALSE;
    pData->pPermanent = this;
    m_hMenu = hMenu;
    return TRUE;
}

// Gives up ownership without freeing anything, so the handle stays valid.
HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (AfxMenuData* pData = AfxMenuDataOf(hMenu))
        if (pData->pPermanent == this)
            pData->pPermanent = nullptr;
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    AfxMenuData* pData = AfxMenuDataOf(m_hMenu);
    if (!pData)
        return FALSE;
    pData->items.push_back(MakeItem(nFlags, nIDNewItem, lpszNewItem));
    Changed();
    return TRUE;
}

// By position the index is clamped to the end, so a position that is too large appends. By command
// the new item goes before the found item, in whichever sub-menu holds it, and an unknown command
// appends to this menu.
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    AfxMenuData* pOwner = AfxMenuDataOf(m_hMenu);
    if (!pOwner)
        return FALSE;
    size_t nIndex = pOwner->items.size();
    if (nFlags & MF_BYPOSITION) {
        nIndex = std::min<size_t>(nPosition, nIndex);
    } else if (AfxMenuItem* pItem = FindItem(m_hMenu, nPosition, nFlags, &pOwner)) {
        nIndex = size_t(pItem - pOwner->items.data());
    }
    pOwner->items.insert(pOwner->items.begin() + std::ptrdiff_t(nIndex), MakeItem(nFlags, nIDNewItem, lpszNewItem));
    Changed();
    return TRUE;
}

// The whole item, text and flags, is replaced in place; a pop-up item replaced this way loses its
// sub-menu handle, and that sub-menu is not freed.
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    AfxMenuData* pOwner = nullptr;
    AfxMenuItem* pItem = FindItem(m_hMenu, nPosition, nFlags, &pOwner);
    if (!pItem)
        return FALSE;
    *pItem = MakeItem(nFlags, nIDNewItem, lpszNewItem);
    Changed();
    return TRUE;
}

// The item is erased without freeing any sub-menu it refers to, so that handle stays usable;
// DeleteMenu is the call that frees it.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    AfxMenuData* pOwner = nullptr;
    AfxMenuItem* pItem = FindItem(m_hMenu, nPosition, nFlags, &pOwner);
    if (!pItem)
        return FALSE;
    pOwner->items.erase(pOwner->items.begin() + (pItem - pOwner->items.data()));
    Changed();
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    AfxMenuItem* pItem = FindItem(m_hMenu, nPosition, nFlags);
    if (!pItem)
        return FALSE;
    // The sub-menu handle is read before the item is erased, because erasing invalidates pItem.
    HMENU hSubMenu = pItem->hSubMenu;
    RemoveMenu(nPosition, nFlags);
    FreeMenu(hSubMenu);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return ChangeItemFlags(m_hMenu, nIDEnableItem, nEnable, MF_GRAYED | MF_DISABLED);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return ChangeItemFlags(m_hMenu, nIDCheckItem, nCheck, MF_CHECKED);
}

// A plain item returns its full flags; a pop-up with 3 items and MF_GRAYED (0x1) gives 0x301.
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const AfxMenuItem* pItem = FindItem(m_hMenu, nID, nFlags);
    if (!pItem)
        return UINT(-1);
    if (pItem->nFlags & MF_POPUP) {
        // Win32: the item count in the high byte, the flags in the low byte.
        AfxMenuData* pSub = AfxMenuDataOf(pItem->hSubMenu);
        return (UINT(pSub ? pSub->items.size() : 0) << 8) | (pItem->nFlags & 0xFF);
    }
    return pItem->nFlags;
}

int CMenu::GetMenuItemCount() const
{
    AfxMenuData* pData = AfxMenuDataOf(m_hMenu);
    return pData ? int(pData->items.size()) : -1;
}

// Out-of-range positions and pop-up items both give (UINT)-1, which OnInitMenuPopup in the frame
// uses to tell pop-ups from commands.
UINT CMenu::GetMenuItemID(int nPos) const
{
    AfxMenuData* pData = AfxMenuDataOf(m_hMenu);
    if (!pData || nPos < 0 || size_t(nPos) >= pData->items.size())
        return UINT(-1);
    const AfxMenuItem& item = pData->items[size_t(nPos)];
    return (item.nFlags & MF_POPUP) ? UINT(-1) : item.nID;
}

// Returns whatever FromHandle gives for the item's sub-menu handle, which is null when that handle
// is not a live menu.
CMenu* CMenu::GetSubMenu(int nPos) const
{
    AfxMenuData* pData = AfxMenuDataOf(m_hMenu);
    if (!pData || nPos < 0 || size_t(nPos) >= pData->items.size())
        return nullptr;
    return FromHandle(pData->items[size_t(nPos)].hSubMenu);
}

// An unknown item yields an empty string and length 0.
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const AfxMenuItem* pItem = FindItem(m_hMenu, nIDItem, nFlags);
    rString = pItem ? pItem->strText : CString();
    return rString.GetLength();
}

// With a null buffer only the length is returned, so a caller can size a buffer first.
int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    CString text;
    GetMenuString(nIDItem, text, nFlags);
    return lpString ? AfxCopyText(text, lpString, nMaxCount) : text.GetLength();
}
