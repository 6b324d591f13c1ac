#include "suite/CopyCheck.h"

#include "suite/PathExists.h"

#include <algorithm>

BOOL AddEntryToListing(const CString& strPath, AfxFolderTree& listing)
{
    CFileStatus status;
    if (!CFile::GetStatus(strPath, status))
        return FALSE;
    const CString strName = strPath.Mid(strPath.ReverseFind('\\') + 1);
    const bool bFolder = (status.m_attribute & CFile::directory) != 0;
    listing[strName.GetString()] = {bFolder, bFolder ? 0 : status.m_size};
    return !bFolder || AfxListFolderTree(strPath, strName + "\\", listing);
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

BOOL ReadsWhole(const CString& strPath)
{
    if (FolderExists(strPath)) {
        CFileFind finder;
        BOOL bMore = finder.FindFile(strPath + "\\*.*");
        // A folder that cannot be listed does not read whole; one without entries does.
        if (!bMore)
            return GetLastError() == ERROR_FILE_NOT_FOUND;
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
