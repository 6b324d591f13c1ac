/*
 * Helpers that carry Win32-style control messages from a CWnd to its Qt widget and copy control
 * text into callers' buffers.
 */
#include "platform/win/afxctlbridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/wndconst.h"
#include "platform/win/wndimpl_p.h"

#include "platform/core/afxstr.h"

#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstring>

AfxControlProc* AfxControlProcOf(QWidget* pWidget)
{
    return dynamic_cast<AfxControlProc*>(pWidget);
}

LRESULT AfxControlMessage(const CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    AfxControlProc* pProc = AfxControlProcOf(AfxWidgetOf(pWnd));
    LRESULT result = 0;
    // A widget that is not an AfxControlProc, or a handler that leaves the result alone, gives 0.
    if (pProc)
        pProc->OnControlMessage(message, wParam, lParam, &result);
    return result;
}

LRESULT AfxCopyWindowText(const CString& text, WPARAM cchMax, LPARAM lpBuffer)
{
    char* buffer = reinterpret_cast<char*>(lpBuffer);
    return buffer ? AfxCopyText(text, buffer, int(std::min<WPARAM>(cchMax, INT_MAX))) : 0;
}

LRESULT AfxCopyEditLine(const char* pLine, int nLength, LPARAM lpBuffer)
{
    char* buffer = reinterpret_cast<char*>(lpBuffer);
    if (!buffer)
        return 0;
    WORD size;
    // As EM_GETLINE expects, the buffer's first WORD holds its size in characters; at most that
    // many characters are copied over it, and no terminator is written.
    std::memcpy(&size, buffer, sizeof(size));
    const int count = std::min<int>(nLength, size);
    std::memcpy(buffer, pLine, size_t(count));
    return count;
}

BOOL AfxTextMessage(CString& rText, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult, BOOL* pbChanged)
{
    *pbChanged = FALSE;
    switch (message) {
    case WM_SETTEXT:
        // Marks the text as changed on every WM_SETTEXT, even one that sets the same text.
        rText = reinterpret_cast<const char*>(lParam);
        *pbChanged = TRUE;
        *pResult = TRUE;
        return TRUE;
    case WM_GETTEXT:
        *pResult = AfxCopyWindowText(rText, wParam, lParam);
        return TRUE;
    case WM_GETTEXTLENGTH:
        *pResult = rText.GetLength();
        return TRUE;
    default:
        return FALSE;
    }
}
