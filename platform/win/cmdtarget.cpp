/*
 * Dispatches commands, notifications and command-UI updates through message maps, and applies
 * update requests to menu items and control windows. FindMessageEntry walks the chain of maps from
 * GetMessageMap through each pfnGetBaseMap. OnCmdMsg turns the code into a message and map code,
 * then either reports the handler or calls it. CCmdUI::DoUpdate sends CN_UPDATE_COMMAND_UI through
 * a target and, when no handler touched the enable state, asks again with CN_COMMAND to decide
 * enabling.
 */
#include "platform/win/cmdtarget.h"
#include "platform/win/menu.h"
#include "platform/win/wnd.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // Only the terminating entry, whose null pfn ends the scan; the null base map ends the chain.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &entries[0]};
    return &messageMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    // Derived maps come before base maps, so a derived entry hides a base entry for the same
    // message; nID..nLastID is inclusive.
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr)
        for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfn; ++pEntry)
            if (pEntry->nMessage == nMessage && pEntry->nCode == nCode && nID >= pEntry->nID && nID <= pEntry->nLastID)
                return pEntry;
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Notifications come as MAKELONG(code, WM_NOTIFY), commands and control codes as the bare code.
    UINT nMessage = WM_COMMAND;
    UINT nCodeInMap = (UINT)nCode;
    // CN_UPDATE_COMMAND_UI always stays a WM_COMMAND code, whatever its high word.
    if ((UINT)nCode != CN_UPDATE_COMMAND_UI && HIWORD((UINT)nCode) == WM_NOTIFY) {
        nMessage = WM_NOTIFY;
        // The low word is sign-extended through short, so a notification code 0xFFFE is looked up
        // as (UINT)-2.
        nCodeInMap = (UINT)(int)(short)LOWORD((UINT)nCode);
    }
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(nMessage, nCodeInMap, nID);
    if (!pEntry)
        return FALSE;
    // Only the lookup result is handed back and no handler runs; DoUpdate relies on this.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = pEntry;
        return TRUE;
    }
    AFX_MSG_CALL call{nMessage, (WPARAM)nID, 0, pExtra, TRUE};
    if ((UINT)nCode == CN_UPDATE_COMMAND_UI) {
        CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
        // A handler that calls ContinueRouting sets this back to TRUE, so FALSE is returned and
        // the update goes on to other targets.
        pCmdUI->m_bContinueRouting = FALSE;
        pEntry->pfn(this, call);
        return !pCmdUI->m_bContinueRouting;
    }
    pEntry->pfn(this, call);
    // For commands and notifications, a nonzero lResult left by the handler reports the message as
    // handled.
    return call.lResult != 0;
}

void CCmdUI::Enable(BOOL bOn)
{
    if (m_pMenu) {
        if (m_pSubMenu)
            return;   // a pop-up's own item is not changed through its commands
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
    } else if (m_pOther) {
        m_pOther->EnableWindow(bOn);
    }
    // Set even with neither a menu nor another window, which tells DoUpdate the handler took care
    // of enabling.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    if (m_pMenu && !m_pSubMenu)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetRadio(BOOL bOn)
{
    SetCheck(bOn ? 1 : 0);
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    if (m_pMenu && !m_pSubMenu) {
        // The grayed, disabled and checked bits are carried into ModifyMenu, so new text keeps the
        // item's state.
        UINT nState = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (nState & (MF_GRAYED | MF_DISABLED | MF_CHECKED)),
                            m_nID, lpszText);
    } else if (m_pOther) {
        m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    // An id of 0 or one whose low word is 0xFFFF is never updated and counts as handled.
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return TRUE;
    m_bEnableChanged = FALSE;
    BOOL bResult = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        // Without an update handler the item is enabled exactly when some target handles the command.
        AFX_CMDHANDLERINFO info{nullptr, nullptr};
        // With no update handler, an existing command handler makes the lookup return TRUE and
        // enables the item; without one it is grayed.
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return bResult;
}
