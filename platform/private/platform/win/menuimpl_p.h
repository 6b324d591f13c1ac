// What a menu handle stands for: for platform/win's sources only.
#pragma once

#include "platform/win/menu.h"

#include <functional>
#include <memory>
#include <vector>

struct AfxMenuItem {
    UINT nFlags = 0;          // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_DISABLED, MF_CHECKED
    UINT nID = 0;
    CString strText;
    HMENU hSubMenu = nullptr;
};

struct AfxMenuData {
    std::vector<AfxMenuItem> items;
    CMenu* pPermanent = nullptr;          // the object that created or attached the menu
    std::unique_ptr<CMenu> pTemporary;    // the object FromHandle hands out otherwise
    std::function<void()> onChange;       // the window showing the menu follows its changes
};

AfxMenuData* AfxMenuDataOf(HMENU hMenu);   // null for unknown handles
HMENU AfxNewMenu();
// A window's system menu, made on first request with the standard items.
HMENU AfxSystemMenuOf(HWND hWnd, BOOL bCreate);
void AfxFreeSystemMenu(HWND hWnd);
