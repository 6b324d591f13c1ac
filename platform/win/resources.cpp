/*
 * Keeps three registries that map a resource id to its menu items, accelerator entries or tool-bar
 * description: the Register functions fill them and the Find functions read them back. Menus and
 * accelerators are kept as a pointer and a count, so a registered array must stay alive while it
 * can be found. Registering an id a second time replaces the first.
 */
#include "platform/win/resources.h"

#include <map>

namespace {

template <class T> struct ResourceTable {
    const T* pItems;
    size_t nCount;
};

// A function-local static is built on first use, so registrations from other files' static
// initialisers work in whatever order those run.
std::map<UINT, ResourceTable<AFX_MENU_ITEM_RESOURCE>>& MenuResources()
{
    static std::map<UINT, ResourceTable<AFX_MENU_ITEM_RESOURCE>> menus;
    return menus;
}

std::map<UINT, ResourceTable<ACCEL>>& AcceleratorResources()
{
    static std::map<UINT, ResourceTable<ACCEL>> accelerators;
    return accelerators;
}

std::map<UINT, AFX_TOOLBAR_RESOURCE>& ToolBars()
{
    static std::map<UINT, AFX_TOOLBAR_RESOURCE> toolBars;
    return toolBars;
}

template <class T> const T* Find(const std::map<UINT, ResourceTable<T>>& tables, UINT nID, size_t* pnCount)
{
    // An unknown id gives a null pointer and a count of 0.
    auto it = tables.find(nID);
    *pnCount = it == tables.end() ? 0 : it->second.nCount;
    return it == tables.end() ? nullptr : it->second.pItems;
}

} // namespace

void AfxRegisterMenuResource(UINT nID, const AFX_MENU_ITEM_RESOURCE* pItems, size_t nCount)
{
    MenuResources()[nID] = {pItems, nCount};
}

void AfxRegisterAcceleratorResource(UINT nID, const ACCEL* pAccels, size_t nCount)
{
    AcceleratorResources()[nID] = {pAccels, nCount};
}

void AfxRegisterToolBarResource(UINT nID, const AFX_TOOLBAR_RESOURCE& toolBar)
{
    ToolBars()[nID] = toolBar;
}

const AFX_MENU_ITEM_RESOURCE* AfxFindMenuResource(UINT nID, size_t* pnCount)
{
    return Find(MenuResources(), nID, pnCount);
}

const ACCEL* AfxFindAcceleratorResource(UINT nID, size_t* pnCount)
{
    return Find(AcceleratorResources(), nID, pnCount);
}

const AFX_TOOLBAR_RESOURCE* AfxFindToolBarResource(UINT nID)
{
    auto it = ToolBars().find(nID);
    return it == ToolBars().end() ? nullptr : &it->second;
}
