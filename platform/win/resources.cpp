#include "win/resources.h"

#include <map>

namespace {

template <class T> struct Table {
    const T* pItems;
    size_t nCount;
};

std::map<UINT, Table<AFX_MENU_ITEM_RESOURCE>>& Menus()
{
    static std::map<UINT, Table<AFX_MENU_ITEM_RESOURCE>> menus;
    return menus;
}

std::map<UINT, Table<ACCEL>>& Accelerators()
{
    static std::map<UINT, Table<ACCEL>> accelerators;
    return accelerators;
}

std::map<UINT, AFX_TOOLBAR_RESOURCE>& ToolBars()
{
    static std::map<UINT, AFX_TOOLBAR_RESOURCE> toolBars;
    return toolBars;
}

template <class T> const T* Find(const std::map<UINT, Table<T>>& tables, UINT nID, size_t* pnCount)
{
    auto it = tables.find(nID);
    *pnCount = it == tables.end() ? 0 : it->second.nCount;
    return it == tables.end() ? nullptr : it->second.pItems;
}

} // namespace

void AfxRegisterMenuResource(UINT nID, const AFX_MENU_ITEM_RESOURCE* pItems, size_t nCount)
{
    Menus()[nID] = {pItems, nCount};
}

void AfxRegisterAcceleratorResource(UINT nID, const ACCEL* pAccels, size_t nCount)
{
    Accelerators()[nID] = {pAccels, nCount};
}

void AfxRegisterToolBarResource(UINT nID, const AFX_TOOLBAR_RESOURCE& toolBar)
{
    ToolBars()[nID] = toolBar;
}

const AFX_MENU_ITEM_RESOURCE* AfxFindMenuResource(UINT nID, size_t* pnCount)
{
    return Find(Menus(), nID, pnCount);
}

const ACCEL* AfxFindAcceleratorResource(UINT nID, size_t* pnCount)
{
    return Find(Accelerators(), nID, pnCount);
}

const AFX_TOOLBAR_RESOURCE* AfxFindToolBarResource(UINT nID)
{
    auto it = ToolBars().find(nID);
    return it == ToolBars().end() ? nullptr : &it->second;
}
