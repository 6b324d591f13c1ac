#include "suite/CopyCheck.h"

#include <algorithm>
#include <vector>

BOOL AddEntryToListing(const CString& strPath, AfxFolderTree& listing)
{
    return AfxListEntryTree(strPath, listing);
}

CString FirstDifference(const AfxFolderTree& a, const AfxFolderTree& b)
{
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (inA == a.end() && inB == b.end())
        return CString();
    // The first name in order of the two that differ.
    if (inB == b.end() || (inA != a.end() && inA->first <= inB->first))
        return inA->first.c_str();
    return inB->first.c_str();
}

namespace {

BOOL FileReadsWhole(const CString& strPath, std::vector<BYTE>& buffer)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return FALSE;
    try {
        while (file.Read(buffer.data(), UINT(buffer.size())) > 0) {
        }
        return TRUE;
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
}

} // namespace

BOOL ReadsWhole(const CString& strPath)
{
    // Listed first, in one walk that follows no link to a folder and stays within the walks' bounds.
    AfxFolderTree entries;
    if (!AddEntryToListing(strPath, entries))
        return FALSE;
    const CString strFolder = strPath.Left(strPath.ReverseFind('\\') + 1);
    std::vector<BYTE> buffer(65536);
    return std::all_of(entries.begin(), entries.end(), [&](const AfxFolderTree::value_type& entry) {
        return entry.second.bFolder || FileReadsWhole(strFolder + entry.first.c_str(), buffer);
    });
}
