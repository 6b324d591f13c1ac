// The recent-file list of the application, kept in an INI file per program key.
#pragma once

#include "core/afxstr.h"

#include <vector>

class CRecentFileList {
public:
    // The file is $XDG_CONFIG_HOME/<key>/<profile>.ini (~/.config when the variable is unset).
    CRecentFileList(const CString& strKey, const CString& strProfile, int nSize);

    void Add(LPCTSTR lpszPathName);   // to the front; a path already listed moves there
    int GetSize() const { return m_nSize; }
    const std::vector<CString>& Entries() const { return m_entries; }
    CString FilePath() const;
    void ReadList();
    void WriteList() const;

private:
    CString m_strKey;
    CString m_strProfile;
    int m_nSize;
    std::vector<CString> m_entries;
};
