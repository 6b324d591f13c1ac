#include "suite/CopyCheck.h"

#include "suite/PathExists.h"

#include <algorithm>

void AddToListing(const CString& strPattern, const CString& strPrefix, FolderListing& listing)
{
    CFileFind finder;
    BOOL bMore = finder.FindFile(strPattern);
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        const CString strName = strPrefix + finder.GetFileName();
        const bool bFolder = finder.IsDirectory() != FALSE;
        listing[strName.GetString()] = {bFolder, bFolder ? 0 : finder.GetLength()};
        if (bFolder)
            AddToListing(finder.GetFilePath() + "\\*.*", strName + "\\", listing);
    }
}

CString FirstDifference(const FolderListing& a, const FolderListing& b)
{
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (inA == a.end() && inB == b.end())
        return CString();
    // The first name in order of the two that differ.
    if (inB == b.end() || (inA != a.end() && inA->first <= inB->first))
        return inA->first.c_str();
    return inB->first.c_str();
}

BOOL ReadsWhole(const CString& strPath)
{
    if (FolderExists(strPath)) {
        CFileFind finder;
        BOOL bMore = finder.FindFile(strPath + "\\*.*");
        while (bMore) {
            bMore = finder.FindNextFile();
            if (!finder.IsDots() && !ReadsWhole(finder.GetFilePath()))
                return FALSE;
        }
        return TRUE;
    }
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return FALSE;
    try {
        BYTE buffer[65536];
        while (file.Read(buffer, sizeof buffer) > 0) {
        }
        return TRUE;
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
}
