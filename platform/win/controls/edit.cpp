/*
 * CEdit members forward to the control as edit messages through AfxControlMessage and cast the
 * reply to their return type. The selection overloads pack and unpack a DWORD with the start
 * character in the low word and the end character in the high word.
 */
#include "platform/win/controls/edit.h"

#include "platform/win/afxctlbridge_p.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

int CEdit::GetLineCount() const
{
    return int(AfxControlMessage(this, EM_GETLINECOUNT));
}

int CEdit::LineIndex(int nLine) const
{
    return int(AfxControlMessage(this, EM_LINEINDEX, WPARAM(nLine)));
}

int CEdit::LineLength(int nIndex) const
{
    return int(AfxControlMessage(this, EM_LINELENGTH, WPARAM(nIndex)));
}

int CEdit::LineFromChar(int nIndex) const
{
    return int(AfxControlMessage(this, EM_LINEFROMCHAR, WPARAM(nIndex)));
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer) const
{
    return int(AfxControlMessage(this, EM_GETLINE, WPARAM(nIndex), (LPARAM)lpszBuffer));
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    // EM_GETLINE reads the buffer's capacity from its first WORD, so a buffer too small to hold
    // that WORD gets 0 and no message is sent.
    if (nMaxLength < int(sizeof(WORD)))
        return 0;
    *reinterpret_cast<WORD*>(lpszBuffer) = WORD(nMaxLength);
    return GetLine(nIndex, lpszBuffer);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL /*bNoScroll*/)
{
    AfxControlMessage(this, EM_SETSEL, WPARAM(nStartChar), LPARAM(nEndChar));
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    // Going through short sign-extends each word, so a low word of 0xFFFF becomes a start of -1
    // and not 65535.
    SetSel(int(short(LOWORD(dwSelection))), int(short(HIWORD(dwSelection))), bNoScroll);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    const DWORD sel = GetSel();
    nStartChar = LOWORD(sel);
    nEndChar = HIWORD(sel);
}

DWORD CEdit::GetSel() const
{
    return DWORD(AfxControlMessage(this, EM_GETSEL));
}

void CEdit::SetLimitText(UINT nMax)
{
    AfxControlMessage(this, EM_SETLIMITTEXT, WPARAM(nMax));
}
