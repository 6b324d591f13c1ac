// The recent-file list of the application, kept in an INI file per program key.
#pragma once

#include "platform/core/afxstr.h"

class CCmdUI;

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
    // The menu item ID_FILE_MRU_FILE1 stands for the list: it becomes one item per entry
    // ("&1 C:\...", ID_FILE_MRU_FILE1 + n), or the item as the menu had it, greyed, while the
    // list is empty.
    void UpdateMenu(CCmdUI* pCmdUI);

private:
    CString m_strKey;
    CString m_strProfile;
    int m_nSize;
    std::vector<CString> m_entries;
    CString m_strOriginal;   // the menu's own text of the item
};
