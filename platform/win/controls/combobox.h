// CComboBox: drop-down and drop-down list combo boxes.
#pragma once

#include "platform/win/wnd.h"
#include "platform/win/ctlstyles.h"

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox() = default;

    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);   // sends no notification; also sets the edit part's text
    int AddString(LPCTSTR lpszString);   // sorted in with CBS_SORT
    void ResetContent();
    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    // Prefix search ignoring case, after nStartAfter (-1: from the top), wrapping round.
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    // FindString, then SetCurSel; CB_ERR when nothing begins with the text.
    int SelectString(int nStartAfter, LPCTSTR lpszString);
};

// Windows' order of list items: ignoring case, accents second, digits before letters.
int AfxCompareListStrings(const char* pszA, const char* pszB);
