#include "platform/win/controls/editwidgets_p.h"

#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/ctlfactory_p.h"
#include "platform/win/ctlstyles.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The gap between the control's inner edge and its text, left and right.
const int kMargin = 1;

QString ToQt(std::string_view bytes)
{
    return AfxToQString(std::string(bytes).c_str());
}

// Pasted text keeps Windows' line ends: a lone LF or CR becomes CR LF.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

AfxMultiLineEdit::AfxMultiLineEdit(DWORD dwStyle, DWORD dwExStyle, QWidget* pParent)
    : QFrame(pParent), m_dwStyle(dwStyle), m_widths(font()), m_bReadOnly(dwStyle & ES_READONLY)
{
    if ((dwStyle & WS_BORDER) || (dwExStyle & WS_EX_CLIENTEDGE))
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setCursor(Qt::IBeamCursor);
    Relayout();
}

QRect AfxMultiLineEdit::FormatRect() const
{
    return contentsRect().adjusted(kMargin, 0, -kMargin, 0);
}

int AfxMultiLineEdit::VisibleLineCount() const
{
    return std::max(1, FormatRect().height() / std::max(1, fontMetrics().height()));
}

std::vector<AfxEditLine> AfxMultiLineEdit::BreakLines(const std::string& text) const
{
    const int width = (m_dwStyle & ES_AUTOHSCROLL) ? 0 : FormatRect().width();
    return AfxBreakEditLines(text, width, [this](std::string_view run) { return m_widths.Width(run); });
}

const std::vector<AfxEditLine>& AfxMultiLineEdit::Lines() const
{
    return m_lines;
}

void AfxMultiLineEdit::Relayout()
{
    m_lines = BreakLines(m_text);
    m_nFirstLine = std::clamp(m_nFirstLine, 0, std::max(0, int(m_lines.size()) - 1));
}

int AfxMultiLineEdit::LineOfChar(int nIndex) const
{
    // The last line that starts at or before the index; the lines stand in the order of the text.
    const auto after = std::upper_bound(m_lines.begin(), m_lines.end(), nIndex,
                                        [](int n, const AfxEditLine& line) { return n < line.nStart; });
    return std::max(0, int(after - m_lines.begin()) - 1);
}

QPoint AfxMultiLineEdit::PointOfChar(int nIndex) const
{
    const int line = LineOfChar(nIndex);
    const AfxEditLine& l = m_lines[line];
    const int column = std::min(nIndex - l.nStart, l.nLength);
    const QRect format = FormatRect();
    const int x = format.left() + m_widths.Width(std::string_view(m_text).substr(l.nStart, column));
    return QPoint(x, format.top() + (line - m_nFirstLine) * fontMetrics().height());
}

int AfxMultiLineEdit::CharAt(const QPoint& point) const
{
    const QRect format = FormatRect();
    const int line = std::clamp(m_nFirstLine + (point.y() - format.top()) / std::max(1, fontMetrics().height()), 0,
                                int(m_lines.size()) - 1);
    const AfxEditLine& l = m_lines[line];
    const std::string_view text = std::string_view(m_text).substr(l.nStart, l.nLength);
    auto xOf = [&](int column) { return format.left() + m_widths.Width(text.substr(0, column)); };
    // The first column at or right of the point, found by halving, and the one before it.
    int left = 0;
    int right = l.nLength;
    while (left < right) {
        const int middle = left + (right - left) / 2;
        if (xOf(middle) < point.x())
            left = middle + 1;
        else
            right = middle;
    }
    if (left > 0 && point.x() - xOf(left - 1) <= xOf(left) - point.x())
        --left;
    return l.nStart + left;
}

int AfxMultiLineEdit::StepCaret(int nIndex, int nStep) const
{
    const int size = int(m_text.size());
    if (nStep < 0) {
        if (nIndex >= 2 && m_text.compare(size_t(nIndex - 2), 2, "\r\n") == 0)
            return nIndex - 2;
        return std::max(0, nIndex - 1);
    }
    if (nIndex + 1 < size && m_text.compare(size_t(nIndex), 2, "\r\n") == 0)
        return nIndex + 2;
    return std::min(size, nIndex + 1);
}

void AfxMultiLineEdit::SetCaret(int nIndex, bool bExtend)
{
    m_nCaret = std::clamp(nIndex, 0, int(m_text.size()));
    if (!bExtend)
        m_nAnchor = m_nCaret;
    ScrollToCaret();
    update();
}

void AfxMultiLineEdit::ScrollToCaret()
{
    const int line = LineOfChar(m_nCaret);
    if (line < m_nFirstLine)
        m_nFirstLine = line;
    else if (line >= m_nFirstLine + VisibleLineCount())
        m_nFirstLine = line - VisibleLineCount() + 1;
}

void AfxMultiLineEdit::SetText(const std::string& text)
{
    m_text = text;
    m_nFirstLine = 0;
    Relayout();
    m_nCaret = m_nAnchor = 0;
    update();
}

bool AfxMultiLineEdit::ReplaceSelectionByUser(const std::string& inserted)
{
    const int start = std::min(m_nCaret, m_nAnchor);
    const int end = std::max(m_nCaret, m_nAnchor);
    std::string text = m_text.substr(0, size_t(start)) + inserted + m_text.substr(size_t(end));
    if (int(text.size()) > m_nLimit)
        return false;
    std::vector<AfxEditLine> lines = BreakLines(text);
    // Without ES_AUTOVSCROLL the control takes no more lines than it shows.
    if (!(m_dwStyle & ES_AUTOVSCROLL) && int(lines.size()) > VisibleLineCount())
        return false;
    m_text = std::move(text);
    m_lines = std::move(lines);
    SetCaret(start + int(inserted.size()), false);
    AfxNotifyParent(this, EN_CHANGE);
    return true;
}

void AfxMultiLineEdit::keyPressEvent(QKeyEvent* pEvent)
{
    const bool shift = pEvent->modifiers() & Qt::ShiftModifier;
    const bool hasSelection = m_nCaret != m_nAnchor;
    const int line = LineOfChar(m_nCaret);
    if (pEvent->matches(QKeySequence::SelectAll)) {
        m_nAnchor = 0;
        SetCaret(int(m_text.size()), true);
    } else if (pEvent->matches(QKeySequence::Copy) || pEvent->matches(QKeySequence::Cut)) {
        if (hasSelection) {
            const int start = std::min(m_nCaret, m_nAnchor);
            QApplication::clipboard()->setText(ToQt(std::string_view(m_text).substr(start, std::abs(m_nCaret - m_nAnchor))));
            if (pEvent->matches(QKeySequence::Cut) && !m_bReadOnly)
                ReplaceSelectionByUser("");
        }
    } else if (pEvent->matches(QKeySequence::Paste)) {
        if (!m_bReadOnly)
            ReplaceSelectionByUser(WithCrLf(AfxFromQString(QApplication::clipboard()->text()).str()));
    } else {
        switch (pEvent->key()) {
        case Qt::Key_Left: SetCaret(StepCaret(m_nCaret, -1), shift); break;
        case Qt::Key_Right: SetCaret(StepCaret(m_nCaret, 1), shift); break;
        case Qt::Key_Home: SetCaret(m_lines[line].nStart, shift); break;
        case Qt::Key_End: SetCaret(m_lines[line].nStart + m_lines[line].nLength, shift); break;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int target = line + (pEvent->key() == Qt::Key_Up ? -1 : 1);
            if (target >= 0 && target < int(m_lines.size())) {
                const QPoint here = PointOfChar(m_nCaret);
                const int saved = m_nFirstLine;
                m_nFirstLine = 0;
                const int y = FormatRect().top() + target * fontMetrics().height();
                const int index = CharAt(QPoint(here.x(), y));
                m_nFirstLine = saved;
                SetCaret(index, shift);
            }
            break;
        }
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            if (m_bReadOnly)
                break;
            if (!hasSelection)
                m_nAnchor = StepCaret(m_nCaret, pEvent->key() == Qt::Key_Backspace ? -1 : 1);
            ReplaceSelectionByUser("");
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!(m_dwStyle & ES_WANTRETURN)) {
                pEvent->ignore();
                return;
            }
            if (!m_bReadOnly)
                ReplaceSelectionByUser("\r\n");
            break;
        default: {
            const QString typed = pEvent->text();
            if (typed.isEmpty() || !QChar::isPrint(typed.toUcs4().front()) || (pEvent->modifiers() & Qt::ControlModifier)) {
                pEvent->ignore();
                return;
            }
            if (!m_bReadOnly)
                ReplaceSelectionByUser(AfxFromQString(typed).str());
            break;
        }
        }
    }
    pEvent->accept();
}

// Text composed with an input method arrives when it is committed, and goes in as typed text does.
void AfxMultiLineEdit::inputMethodEvent(QInputMethodEvent* pEvent)
{
    if (!pEvent->commitString().isEmpty() && !m_bReadOnly)
        ReplaceSelectionByUser(WithCrLf(AfxFromQString(pEvent->commitString()).str()));
    pEvent->accept();
}

QVariant AfxMultiLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return !m_bReadOnly;
    case Qt::ImCursorRectangle:
        return QRect(PointOfChar(m_nCaret), QSize(1, fontMetrics().height()));
    case Qt::ImCursorPosition:
        return m_nCaret;
    default:
        return QFrame::inputMethodQuery(query);
    }
}

void AfxMultiLineEdit::mousePressEvent(QMouseEvent* pEvent)
{
    setFocus(Qt::MouseFocusReason);
    SetCaret(CharAt(pEvent->position().toPoint()), pEvent->modifiers() & Qt::ShiftModifier);
}

void AfxMultiLineEdit::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (pEvent->buttons() & Qt::LeftButton)
        SetCaret(CharAt(pEvent->position().toPoint()), true);
}

void AfxMultiLineEdit::focusInEvent(QFocusEvent* pEvent)
{
    QFrame::focusInEvent(pEvent);
    update();
    AfxNotifyParent(this, EN_SETFOCUS);
}

void AfxMultiLineEdit::focusOutEvent(QFocusEvent* pEvent)
{
    QFrame::focusOutEvent(pEvent);
    update();
    AfxNotifyParent(this, EN_KILLFOCUS);
}

void AfxMultiLineEdit::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    Relayout();
}

void AfxMultiLineEdit::changeEvent(QEvent* pEvent)
{
    QFrame::changeEvent(pEvent);
    if (pEvent->type() == QEvent::FontChange) {
        m_widths = AfxEditFontWidths(font());
        Relayout();
    }
}

void AfxMultiLineEdit::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    const bool grey = m_bReadOnly || !isEnabled();
    painter.fillRect(contentsRect(), palette().brush(grey ? QPalette::Button : QPalette::Base));
    painter.end();
    QFrame::paintEvent(pEvent);
    painter.begin(this);
    const QRect format = FormatRect();
    painter.setClipRect(contentsRect());
    painter.setFont(m_widths.Font());
    const QFontMetrics metrics = fontMetrics();
    const int selStart = std::min(m_nCaret, m_nAnchor);
    const int selEnd = std::max(m_nCaret, m_nAnchor);
    const int last = std::min(int(m_lines.size()), m_nFirstLine + VisibleLineCount() + 1);
    for (int i = m_nFirstLine; i < last; ++i) {
        const AfxEditLine& line = m_lines[i];
        const int top = format.top() + (i - m_nFirstLine) * metrics.height();
        const std::string_view text = std::string_view(m_text).substr(line.nStart, line.nLength);
        const int from = std::clamp(selStart - line.nStart, 0, line.nLength);
        const int to = std::clamp(selEnd - line.nStart, 0, line.nLength);
        if (hasFocus() && to > from) {
            const int x0 = format.left() + m_widths.Width(text.substr(0, from));
            const int x1 = format.left() + m_widths.Width(text.substr(0, to));
            painter.fillRect(QRect(x0, top, x1 - x0, metrics.height()), palette().brush(QPalette::Highlight));
        }
        painter.setPen(palette().color(isEnabled() ? QPalette::Text : QPalette::PlaceholderText));
        painter.drawText(format.left(), top + metrics.ascent(), ToQt(text));
    }
    if (hasFocus() && !m_bReadOnly) {
        const QPoint caret = PointOfChar(m_nCaret);
        painter.fillRect(QRect(caret.x(), caret.y(), 1, metrics.height()), palette().color(QPalette::Text));
    }
}

BOOL AfxMultiLineEdit::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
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
        const int line = int(wParam) < 0 ? caretLine : int(wParam);
        *pResult = line < int(m_lines.size()) ? m_lines[line].nStart : -1;
        return TRUE;
    }
    case EM_LINELENGTH:
        *pResult = m_lines[int(wParam) < 0 ? caretLine : LineOfChar(int(wParam))].nLength;
        return TRUE;
    case EM_LINEFROMCHAR:
        *pResult = int(wParam) < 0 ? caretLine : LineOfChar(int(wParam));
        return TRUE;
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
    case EM_GETSEL:
        *pResult = MAKELONG(std::min(m_nCaret, m_nAnchor), std::max(m_nCaret, m_nAnchor));
        return TRUE;
    case EM_SETSEL:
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
        m_text.replace(size_t(start), size_t(std::abs(m_nCaret - m_nAnchor)), inserted);
        Relayout();
        SetCaret(start + int(inserted.size()), false);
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
        m_nLimit = wParam ? int(std::min<WPARAM>(wParam, 0x7FFFFFFE)) : 0x7FFFFFFE;
        return TRUE;
    default:
        return FALSE;
    }
}
