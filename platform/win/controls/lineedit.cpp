/*
 * Implements the single-line edit control on a QLineEdit, plus the factory that builds single- or
 * multi-line edits from a dialog template. Windows messages arrive in OnControlMessage and are
 * answered from the widget. User edits pass through OnTextEdited, which drops line breaks and text
 * that does not fit, stores the result in m_accepted and notifies. When IsStandAlone holds, text
 * set by WM_SETTEXT waits in m_accepted until Settle puts it into the widget; event and most
 * messages call Settle first. ApplyLimit keeps Qt's maximum length at least the current text's
 * length.
 */
#include "platform/win/controls/editwidgets_p.h"

#include "platform/win/afxctlbridge_p.h"
#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/ctlfactory_p.h"
#include "platform/win/ctlstyles.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// A single-line edit holds at most this much unless EM_LIMITTEXT says otherwise, as in Windows.
const int kDefaultLimit = 30000;

// Index of the first CR or LF, or -1 when the text has neither.
int FirstLineBreak(const QString& text)
{
    for (int i = 0; i < text.size(); ++i)
        if (text[i] == u'\r' || text[i] == u'\n')
            return i;
    return -1;
}
} // namespace

// Maps the style bits onto the widget: a frame for WS_BORDER or WS_EX_CLIENTEDGE, with ES_RIGHT
// taking precedence over ES_CENTER. Change notifications go to pNotifier with nChangeCode, or to
// this edit itself when pNotifier is null.
AfxLineEdit::AfxLineEdit(DWORD dwStyle, DWORD dwExStyle, QWidget* pParent, QWidget* pNotifier, UINT nChangeCode)
    : QLineEdit(pParent), m_dwStyle(dwStyle), m_pNotifier(pNotifier ? pNotifier : this), m_nChangeCode(nChangeCode),
      m_nLimit(kDefaultLimit)
{
    setMaxLength(kDefaultLimit);
    setFrame((dwStyle & WS_BORDER) || (dwExStyle & WS_EX_CLIENTEDGE));
    setReadOnly(dwStyle & ES_READONLY);
    setAlignment((dwStyle & ES_RIGHT) ? Qt::AlignRight : (dwStyle & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
    if (dwStyle & ES_PASSWORD)
        setEchoMode(QLineEdit::Password);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // textEdited fires for user edits but not for setText, so the setText calls inside
    // OnTextEdited do not re-enter it.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { OnTextEdited(text); });
}

bool AfxLineEdit::Fits(const QString& text) const
{
    // Only without ES_AUTOHSCROLL must the text fit the visible width. For example, a contents
    // rect 100 wide with no text margins leaves 100 - 4 - 1 = 95 pixels.
    if (m_dwStyle & ES_AUTOHSCROLL)
        return true;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // Qt keeps two pixels on each side of the text and one for the caret.
    const int width = area.width() - margins.left() - margins.right() - 2 * 2 - 1;
    return fontMetrics().horizontalAdvance(text) <= width;
}

void AfxLineEdit::OnTextEdited(const QString& edited)
{
    // The control holds only what the code page can: typed, pasted and composed text alike.
    QString text = AfxToQString(AfxFromQString(edited));
    // The caret is recomputed through the same round trip, because converting can change the
    // length of the text before it.
    int caret = int(AfxToQString(AfxFromQString(edited.left(cursorPosition()))).size());
    // What the user inserted lies between the parts the old and new texts share.
    if (FirstLineBreak(text) >= 0) {
        // Example: accepted "ab", edited "aXY\r\nZb" gives prefix 1 and suffix 1, so inserted is
        // "XY\r\nZ". That is cut to "XY", making the text "aXYb" with the caret at 3.
        int prefix = 0;
        while (prefix < m_accepted.size() && prefix < text.size() && m_accepted[prefix] == text[prefix])
            ++prefix;
        int suffix = 0;
        // The suffix is bounded by what the prefix leaves of each text, so the two never overlap.
        while (suffix < m_accepted.size() - prefix && suffix < text.size() - prefix &&
               m_accepted[m_accepted.size() - 1 - suffix] == text[text.size() - 1 - suffix])
            ++suffix;
        QString inserted = text.mid(prefix, text.size() - prefix - suffix);
        const int cut = FirstLineBreak(inserted);
        if (cut >= 0)
            inserted.truncate(cut);
        text = text.left(prefix) + inserted + text.right(suffix);
        caret = prefix + int(inserted.size());
    }
    if (!Fits(text)) {
        // A rejected edit restores the last accepted text, with the caret clamped to that text's
        // length.
        const int oldCaret = std::min<int>(caret, int(m_accepted.size()));
        setText(m_accepted);
        setCursorPosition(oldCaret);
        return;
    }
    // The widget is rewritten only when filtering changed the text, so an unfiltered edit stays as
    // Qt left it.
    if (text != edited) {
        setText(text);
        setCursorPosition(caret);
    }
    // An edit can end where it began, for example pasting only a line break into "ab"; then
    // nothing is recorded or notified.
    if (text == m_accepted)
        return;
    m_accepted = text;
    ApplyLimit(text.size());
    AfxNotifyParent(m_pNotifier, m_nChangeCode);
}

void AfxLineEdit::SetTextAsWindows(const QString& text)
{
    // For a stand-alone edit the text only waits in m_accepted with m_bTextPending set until
    // Settle. Otherwise it goes into the widget now, with the caret at the start.
    m_accepted = text;
    if (IsStandAlone()) {
        m_bTextPending = true;
        update();
        return;
    }
    m_bTextPending = false;
    ApplyLimit(text.size());
    setText(text);
    setCursorPosition(0);
}

void AfxLineEdit::Settle()
{
    // Pending text is applied once; later calls do nothing until SetTextAsWindows marks text
    // pending again.
    if (!m_bTextPending)
        return;
    m_bTextPending = false;
    ApplyLimit(m_accepted.size());
    setText(m_accepted);
    setCursorPosition(0);
}

bool AfxLineEdit::event(QEvent* pEvent)
{
    Settle();
    return QLineEdit::event(pEvent);
}

void AfxLineEdit::SetLimit(WPARAM nMax)
{
    Settle();
    // Zero means the largest limit, 0x7FFFFFFE, and larger values are capped to it.
    m_nLimit = nMax ? int(std::min<WPARAM>(nMax, 0x7FFFFFFE)) : 0x7FFFFFFE;
    ApplyLimit(text().size());
}

void AfxLineEdit::ApplyLimit(qsizetype nLength)
{
    // The Qt maximum never drops below the text already held, so lowering the limit truncates
    // nothing: a limit of 5 with 8 characters sets 8.
    const int nMax = int(std::max<qsizetype>(m_nLimit, nLength));
    if (maxLength() == nMax)
        return;
    // Qt sets its text anew for a new limit, which puts the caret at the end.
    const int nCaret = cursorPosition();
    setMaxLength(nMax);
    setCursorPosition(nCaret);
}

void AfxLineEdit::focusInEvent(QFocusEvent* pEvent)
{
    QLineEdit::focusInEvent(pEvent);
    // Only a stand-alone edit reports focus changes to its parent.
    if (IsStandAlone())
        AfxNotifyParent(this, EN_SETFOCUS);
}

void AfxLineEdit::focusOutEvent(QFocusEvent* pEvent)
{
    QLineEdit::focusOutEvent(pEvent);
    if (IsStandAlone())
        AfxNotifyParent(this, EN_KILLFOCUS);
}

// Returns TRUE for messages it handles and FALSE for the rest. EM_SETSEL, EM_REPLACESEL and
// EM_LIMITTEXT leave *pResult as the caller set it.
BOOL AfxLineEdit::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Converted only where a message asks for the text: it may be a megabyte.
    const auto current = [this] { return AfxFromQString(Text()); };
    // What asks for more than the text works on the widget's own.
    if (message != WM_SETTEXT && message != WM_GETTEXT && message != WM_GETTEXTLENGTH)
        Settle();
    switch (message) {
    case WM_SETTEXT:
        // lParam is read as a NUL-terminated narrow string.
        SetTextAsWindows(AfxToQString(reinterpret_cast<const char*>(lParam)));
        // Win32 reports a new text of a single-line edit; a combo box's edit part stays quiet.
        if (IsStandAlone())
            AfxNotifyParent(this, EN_CHANGE);
        *pResult = TRUE;
        return TRUE;
    case WM_GETTEXT:
        *pResult = AfxCopyWindowText(current(), wParam, lParam);
        return TRUE;
    case WM_GETTEXTLENGTH:
        *pResult = current().GetLength();
        return TRUE;
    case WM_GETDLGCODE:
        *pResult = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        return TRUE;
    case EM_GETSEL: {
        // With no selection both halves hold the caret. MAKELONG puts the start in the low word
        // and the end in the high word, each cut to 16 bits.
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
        *pResult = MAKELONG(start, end);
        return TRUE;
    }
    case EM_SETSEL: {
        const int length = int(text().size());
        int start = int(wParam);
        int end = int(lParam);
        // A negative start removes the selection. A negative or too large end selects to the end,
        // and a start past the end is clamped: on "hello", (2, -1) selects from 2 to 5.
        if (start < 0) {
            deselect();
        } else {
            if (end < 0 || end > length)
                end = length;
            start = std::min(start, length);
            setSelection(start, end - start);
        }
        return TRUE;
    }
    case EM_REPLACESEL:
        // insert replaces the selection. The result is accepted without the line-break and fit
        // filtering applied to typing, and the parent is notified as for an edit.
        insert(AfxToQString(reinterpret_cast<const char*>(lParam)));
        m_accepted = text();
        ApplyLimit(m_accepted.size());
        AfxNotifyParent(m_pNotifier, m_nChangeCode);
        return TRUE;
    case EM_SETREADONLY:
        setReadOnly(wParam != 0);
        // The Windows style bit is changed along with the widget's state.
        AfxChangeControlStyle(this, ES_READONLY, wParam ? ES_READONLY : 0);
        *pResult = TRUE;
        return TRUE;
    case EM_LIMITTEXT:
        SetLimit(wParam);
        return TRUE;
    case EM_GETLINECOUNT:
        *pResult = 1;
        return TRUE;
    case EM_LINEINDEX:
        *pResult = (int(wParam) <= 0) ? 0 : -1;
        return TRUE;
    case EM_LINELENGTH:
    case EM_LINEFROMCHAR:
        *pResult = message == EM_LINELENGTH ? current().GetLength() : 0;
        return TRUE;
    case EM_GETLINE: {
        const CString line = current();
        *pResult = wParam == 0 ? AfxCopyEditLine(line.GetString(), line.GetLength(), lParam) : 0;
        return TRUE;
    }
    case EM_GETFIRSTVISIBLELINE:
        *pResult = 0;
        return TRUE;
    default:
        return FALSE;
    }
}

QWidget* AfxCreateEditWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent)
{
    QWidget* pEdit;
    // ES_MULTILINE picks the multi-line class. A single-line edit gets a null notifier, so it
    // sends EN_CHANGE to its own parent.
    if (item.dwStyle & ES_MULTILINE)
        pEdit = new AfxMultiLineEdit(item.dwStyle, item.dwExStyle, pParent);
    else
        pEdit = new AfxLineEdit(item.dwStyle, item.dwExStyle, pParent, nullptr, EN_CHANGE);
    // The template's text is the edit's first content; no window exists yet to be notified.
    if (item.pszText && *item.pszText) {
        LRESULT result = 0;
        AfxControlProcOf(pEdit)->OnControlMessage(WM_SETTEXT, 0, (LPARAM)item.pszText, &result);
    }
    return pEdit;
}
