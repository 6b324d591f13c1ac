// The messages the multi-line edit answers, as the Windows multi-line edit answers them.
#include "platform/win/controls/editwidgets_p.h"

#include "platform/win/ctlstyles.h"

#include <algorithm>

BOOL AfxMultiLineEdit::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Computed once from the selection's start; EM_LINEINDEX, EM_LINELENGTH and EM_LINEFROMCHAR
    // read a negative wParam as this line.
    const int caretLine = LineOfChar(std::min(m_nCaret, m_nAnchor));
    switch (message) {
    case WM_SETTEXT:
        // Unlike a single-line edit, a multi-line one sends no EN_CHANGE for a new text.
        SetText(reinterpret_cast<const char*>(lParam) ? reinterpret_cast<const char*>(lParam) : "");
        *pResult = TRUE;
        return TRUE;
    case WM_GETTEXT:
        *pResult = AfxCopyWindowText(CString(std::string_view(m_text)), wParam, lParam);
        return TRUE;
    case WM_GETTEXTLENGTH:
        *pResult = LRESULT(m_text.size());
        return TRUE;
    case WM_GETDLGCODE:
        *pResult = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | ((m_dwStyle & ES_WANTRETURN) ? DLGC_WANTALLKEYS : 0);
        return TRUE;
    case EM_GETLINECOUNT:
        *pResult = LRESULT(m_lines.size());
        return TRUE;
    case EM_LINEINDEX: {
        // A negative wParam means the selection's line; a line at or past m_lines.size() answers
        // -1.
        const int line = int(wParam) < 0 ? caretLine : int(wParam);
        *pResult = line < int(m_lines.size()) ? m_lines[line].nStart : -1;
        return TRUE;
    }
    // Here wParam is a character index, not a line number, so the answer is the length of the line
    // holding that character.
    case EM_LINELENGTH:
        *pResult = m_lines[int(wParam) < 0 ? caretLine : LineOfChar(int(wParam))].nLength;
        return TRUE;
    case EM_LINEFROMCHAR:
        *pResult = int(wParam) < 0 ? caretLine : LineOfChar(int(wParam));
        return TRUE;
    // Copies the line into lParam's buffer, only as much as the buffer's leading size word allows;
    // a line outside 0 to the last answers 0.
    case EM_GETLINE: {
        const int line = int(wParam);
        *pResult = line >= 0 && line < int(m_lines.size())
                       ? AfxCopyEditLine(m_text.data() + m_lines[line].nStart, m_lines[line].nLength, lParam)
                       : 0;
        return TRUE;
    }
    case EM_GETFIRSTVISIBLELINE:
        *pResult = m_nFirstLine;
        return TRUE;
    // The start goes in the low word and the end in the high word: caret 7 with anchor 3 gives low
    // 3, high 7.
    case EM_GETSEL:
        *pResult = MAKELONG(std::min(m_nCaret, m_nAnchor), std::max(m_nCaret, m_nAnchor));
        return TRUE;
    case EM_SETSEL:
        // A negative start drops the selection by moving the anchor onto the caret; otherwise the
        // anchor is clamped into the text and a negative end puts the caret at the end, so (0, -1)
        // selects everything.
        if (int(wParam) < 0) {
            m_nAnchor = m_nCaret;
        } else {
            m_nAnchor = std::clamp(int(wParam), 0, int(m_text.size()));
            SetCaret(int(lParam) < 0 ? int(m_text.size()) : int(lParam), true);
        }
        update();
        return TRUE;
    case EM_REPLACESEL: {
        const int start = std::min(m_nCaret, m_nAnchor);
        const std::string inserted = reinterpret_cast<const char*>(lParam) ? reinterpret_cast<const char*>(lParam) : "";
        // Replaces the selected characters, counted from the start for the selection's length,
        // with lParam's text, a null text counting as empty.
        const std::optional<std::string> removed = Replace({start, std::abs(m_nCaret - m_nAnchor), inserted}, false);
        // A replacement the undo may not take back leaves it nothing to take back.
        if (wParam)
            m_undo.Record(start, *removed, int(inserted.size()));
        else
            m_undo.Clear();
        AfxNotifyParent(this, EN_CHANGE);
        return TRUE;
    }
    case EM_SETREADONLY:
        m_bReadOnly = wParam != 0;
        AfxChangeControlStyle(this, ES_READONLY, wParam ? ES_READONLY : 0);
        update();
        *pResult = TRUE;
        return TRUE;
    case EM_LIMITTEXT:
        // 0 lifts the limit to the largest allowed value, and a larger wParam is cut down to it.
        m_nLimit = wParam ? int(std::min<WPARAM>(wParam, 0x7FFFFFFE)) : 0x7FFFFFFE;
        return TRUE;
    default:
        return FALSE;
    }
}
