// CEdit: single-line and multi-line edit controls.
#pragma once

#include "platform/win/wnd.h"
#include "platform/win/ctlstyles.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit() = default;

    // Lines exactly as the control shows them (its own word wrap at its width and font).
    int GetLineCount() const;
    int LineIndex(int nLine = -1) const;        // first character of a line; -1 past the last
    int LineLength(int nIndex = -1) const;      // length of the line holding character nIndex
    int LineFromChar(int nIndex = -1) const;
    int GetLine(int nIndex, LPTSTR lpszBuffer) const;   // the buffer's first WORD holds its size
    int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;

    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    void SetLimitText(UINT nMax);
};
