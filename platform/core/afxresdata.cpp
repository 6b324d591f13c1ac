#include "platform/core/afxresdata.h"

#include <vector>

namespace {
std::vector<AFX_RESOURCE_DATA>& Entries()
{
    static std::vector<AFX_RESOURCE_DATA> entries;
    return entries;
}
} // namespace

void AfxRegisterResourceData(const AFX_RESOURCE_DATA* pEntries, size_t nCount)
{
    Entries().insert(Entries().end(), pEntries, pEntries + nCount);
}

const AFX_RESOURCE_DATA* AfxFindResourceData(AfxResourceType type, UINT nID)
{
    // Later registrations win, so a program's own table can replace an entry.
    for (auto it = Entries().rbegin(); it != Entries().rend(); ++it)
        if (it->type == type && it->nID == nID)
            return &*it;
    return nullptr;
}
