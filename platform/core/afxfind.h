// CFileFind over a mapped folder: wildcards "*" and "?" matched without regard to case, entries in
// name order, "." and ".." included where the pattern takes them, unfinished saves left out.
#pragma once

#include "platform/core/afxstr.h"

#include <string>
#include <vector>

class CFileFind {
public:
    CFileFind() = default;
    virtual ~CFileFind() = default;

    // TRUE when something matches; the first entry is loaded by the first FindNextFile. FALSE with
    // GetLastError() ERROR_FILE_NOT_FOUND when nothing does, ERROR_PATH_NOT_FOUND when the folder is
    // missing, ERROR_ACCESS_DENIED when it cannot be listed (nothing of it is found then).
    virtual BOOL FindFile(LPCTSTR pstrName = NULL, DWORD dwUnused = 0);
    // Loads the next entry; FALSE when the one it loads is the last.
    virtual BOOL FindNextFile();
    void Close();

    virtual CString GetFileName() const;
    virtual CString GetFilePath() const;
    virtual CString GetFileTitle() const;
    ULONGLONG GetLength() const;
    BOOL IsDirectory() const;
    BOOL IsDots() const;

private:
    struct Entry {
        CString name;
        bool directory = false;
        ULONGLONG length = 0;
    };
    const Entry* Current() const;

    CString m_strRoot;
    std::vector<Entry> m_entries;
    int m_nCurrent = -1;
};

// True when a cp1252 name matches a Windows wildcard pattern, letters compared without case.
bool AfxMatchWildcard(const char* pszPattern, const char* pszName);
