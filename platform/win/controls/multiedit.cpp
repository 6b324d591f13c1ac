/*
 * Holds the multi-line edit's text, its wrapped lines, its selection and its drawing. m_text keeps
 * bytes with CR LF line ends, m_lines the lines broken from it, and m_nCaret and m_nAnchor are
 * byte offsets bounding the selection. Changes pass through Replace, which rebreaks only the
 * changed lines; ReplaceSelectionByUser adds the length limit, undo and EN_CHANGE on top. Relayout
 * must follow any change of text, width or font, so that line offsets match m_text. m_nFirstLine,
 * the top visible line, is shared by painting, hit tests and scrolling.
 */
#include "platform/win/controls/editwidgets_p.h"

#include "platform/win/afxwinbridge_p.h"
#include "platform/win/ctlstyles.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace {
// The gap between the control's inner edge and its text, left and right.
const int kMargin = 1;

QString EditTextToQt(std::string_view bytes)
{
    // The copy gives the terminating null that a string_view does not carry.
    return AfxToQString(std::string(bytes).c_str());
}

// Text pasted or composed keeps Windows' line ends: a lone LF or CR becomes CR LF.
std::string WithCrLf(const std::string& text)
{
    // Example: "a\nb\r\nc\r" becomes "a\r\nb\r\nc\r\n"; an existing CR LF is copied once, not
    // doubled.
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
    // At least one line even when the control is shorter than the font; 50 pixels with a 16-pixel
    // font give 3.
    return std::max(1, FormatRect().height() / std::max(1, fontMetrics().height()));
}

int AfxMultiLineEdit::WrapWidth() const
{
    return (m_dwStyle & ES_AUTOHSCROLL) ? 0 : FormatRect().width();
}

AfxTextMeasure AfxMultiLineEdit::Measure() const
{
    // The measure captures this and must not be kept past the edit's life.
    return [this](std::string_view run) { return m_widths.Width(run); };
}

const std::vector<AfxEditLine>& AfxMultiLineEdit::Lines() const
{
    return m_lines;
}

void AfxMultiLineEdit::Relayout()
{
    m_lines = AfxBreakEditLines(m_text, WrapWidth(), Measure());
    // The line count may have shrunk, so the first visible line is pulled back inside it.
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
    // The column is capped at the line's length, so an index inside a line break maps to the end
    // of the line's text.
    const int column = std::min(nIndex - l.nStart, l.nLength);
    const QRect format = FormatRect();
    const int x = format.left() + m_widths.Width(std::string_view(m_text).substr(l.nStart, column));
    // The y counts from the first visible line, so a line scrolled above the top gives a negative
    // y.
    return QPoint(x, format.top() + (line - m_nFirstLine) * fontMetrics().height());
}

int AfxMultiLineEdit::LineAt(const QPoint& point) const
{
    return std::clamp(m_nFirstLine + (point.y() - FormatRect().top()) / std::max(1, fontMetrics().height()), 0,
                      int(m_lines.size()) - 1);
}

int AfxMultiLineEdit::CharAt(const QPoint& point, bool bUnder) const
{
    const QRect format = FormatRect();
    const AfxEditLine& l = m_lines[LineAt(point)];
    const std::string_view text = std::string_view(m_text).substr(l.nStart, l.nLength);
    // xOf gives the pixel x of the left edge of a column within this line.
    auto xOf = [&](int column) { return format.left() + m_widths.Width(text.substr(0, column)); };
    // The first column at or right of the point, found by halving, and the one before it.
    int left = 0;
    int right = l.nLength;
    while (left < right) {
        const int middle = left + (right - left) / 2;
        // Finds the first column whose edge is at or right of the point.
        if (xOf(middle) < point.x())
            left = middle + 1;
        else
            right = middle;
    }
    // With bUnder the result is the character whose cell holds the point, kept within the line;
    // otherwise the nearer gap. Example: edges at 10 and 18, point 15: 5 is not within 3, so
    // column 1 stays; point 13 gives column 0.
    if (bUnder)
        left = std::clamp(xOf(left) > point.x() ? left - 1 : left, 0, std::max(0, l.nLength - 1));
    else if (left > 0 && point.x() - xOf(left - 1) <= xOf(left) - point.x())
        --left;
    return l.nStart + left;
}

int AfxMultiLineEdit::StepCaret(int nIndex, int nStep) const
{
    const int size = int(m_text.size());
    if (nStep < 0) {
        // A CR LF pair is one step, so the caret never rests between its two bytes.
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
    // Scrolls just far enough that the caret's line is the top or the bottom visible line.
    if (line < m_nFirstLine)
        m_nFirstLine = line;
    else if (line >= m_nFirstLine + VisibleLineCount())
        m_nFirstLine = line - VisibleLineCount() + 1;
}

void AfxMultiLineEdit::ScrollTo(int nFirstLine)
{
    // As far as the last line standing at the bottom, never beyond.
    m_nFirstLine = std::clamp(nFirstLine, 0, std::max(0, int(m_lines.size()) - VisibleLineCount()));
    update();
}

void AfxMultiLineEdit::MovePage(int nDirection, bool bExtend)
{
    const int page = VisibleLineCount();
    // The caret's x is kept, so the caret lands in the same pixel column a page away.
    const QPoint caret = PointOfChar(m_nCaret);
    const int target = std::clamp(LineOfChar(m_nCaret) + nDirection * page, 0, int(m_lines.size()) - 1);
    ScrollTo(m_nFirstLine + nDirection * page);
    // The y is taken after the scroll, from the new first line.
    const int y = FormatRect().top() + (target - m_nFirstLine) * fontMetrics().height();
    SetCaret(CharAt(QPoint(caret.x(), y)), bExtend);
}

void AfxMultiLineEdit::SetText(const std::string& text)
{
    m_text = text;
    m_nFirstLine = 0;
    Relayout();
    m_undo.Clear();
    // Undo is cleared, so nothing from before SetText can be brought back.
    m_nCaret = m_nAnchor = 0;
    update();
}

std::optional<std::string> AfxMultiLineEdit::Replace(const AfxEditReplacement& replacement, bool bFitLines)
{
    const size_t start = size_t(replacement.nStart);
    // The removed bytes are kept for the undo record and for putting the text back if it does not
    // fit.
    std::string removed = m_text.substr(start, size_t(replacement.nRemoved));
    m_text.replace(start, removed.size(), replacement.inserted);
    const int nInserted = int(replacement.inserted.size());
    const AfxEditLinesChange change =
        AfxBreakChangedLines(m_lines, m_text, replacement.nStart, replacement.nRemoved, nInserted, WrapWidth(), Measure());
    // Without ES_AUTOVSCROLL a text inserted takes no more lines than the control shows.
    const size_t lines = m_lines.size() - change.nReplaced + change.lines.size();
    if (bFitLines && nInserted > 0 && !(m_dwStyle & ES_AUTOVSCROLL) && int(lines) > VisibleLineCount()) {
        // Only the text is put back; m_lines was never changed, so it still matches.
        m_text.replace(start, size_t(nInserted), removed);
        return std::nullopt;
    }
    AfxApplyLinesChange(m_lines, change);
    SetCaret(replacement.nStart + nInserted, false);
    return removed;
}

bool AfxMultiLineEdit::ReplaceSelectionByUser(const std::string& inserted)
{
    const int start = std::min(m_nCaret, m_nAnchor);
    const int removed = std::abs(m_nCaret - m_nAnchor);
    // Past the limit nothing can be typed in, but text can be taken out.
    if (!inserted.empty() && int(m_text.size()) - removed + int(inserted.size()) > m_nLimit)
        return false;
    const std::optional<std::string> taken = Replace({start, removed, inserted}, true);
    if (!taken)
        return false;
    // Records where the change began, the bytes taken out and how many went in.
    m_undo.Record(start, *taken, int(inserted.size()));
    AfxNotifyParent(this, EN_CHANGE);
    return true;
}

void AfxMultiLineEdit::InsertByUser(const QString& text)
{
    if (!m_bReadOnly)
        ReplaceSelectionByUser(WithCrLf(AfxFromQString(text).str()));
}

void AfxMultiLineEdit::Undo()
{
    if (!m_undo.CanUndo() || m_bReadOnly)
        return;
    const AfxEditReplacement back = m_undo.TakeBack(m_text);
    Replace(back, false);
    // What the undo put back stands selected.
    m_nAnchor = back.nStart;
    update();
    AfxNotifyParent(this, EN_CHANGE);
}

AfxEditCommandStates AfxMultiLineEdit::CommandStates() const
{
    const bool selection = m_nCaret != m_nAnchor;
    const QMimeData* pClipboard = QApplication::clipboard()->mimeData();
    AfxEditCommandStates states;
    states.bUndo = m_undo.CanUndo() && !m_bReadOnly;
    states.bCut = selection && !m_bReadOnly;
    states.bCopy = selection;
    states.bPaste = pClipboard && pClipboard->hasText() && !m_bReadOnly;
    states.bClear = selection && !m_bReadOnly;
    // Offered unless the selection already spans the whole text.
    states.bSelectAll = std::min(m_nCaret, m_nAnchor) != 0 || std::max(m_nCaret, m_nAnchor) != int(m_text.size());
    return states;
}

void AfxMultiLineEdit::Run(AfxEditCommand command)
{
    const int start = std::min(m_nCaret, m_nAnchor);
    const std::string_view selected = std::string_view(m_text).substr(size_t(start), size_t(std::abs(m_nCaret - m_nAnchor)));
    switch (command) {
    case AfxEditCommand::Undo:
        Undo();
        break;
    case AfxEditCommand::Cut:
    case AfxEditCommand::Copy:
        if (selected.empty())
            break;
        QApplication::clipboard()->setText(EditTextToQt(selected));
        if (command == AfxEditCommand::Cut && !m_bReadOnly)
            ReplaceSelectionByUser("");
        break;
    case AfxEditCommand::Paste:
        InsertByUser(QApplication::clipboard()->text());
        break;
    case AfxEditCommand::Clear:
        if (!selected.empty() && !m_bReadOnly)
            ReplaceSelectionByUser("");
        break;
    case AfxEditCommand::SelectAll:
        m_nAnchor = 0;
        SetCaret(int(m_text.size()), true);
        break;
    case AfxEditCommand::None:
        break;
    }
}

void AfxMultiLineEdit::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    const bool grey = m_bReadOnly || !isEnabled();
    painter.fillRect(contentsRect(), palette().brush(grey ? QPalette::Button : QPalette::Base));
    // The painter is ended while QFrame paints the frame, because a widget takes one active
    // painter at a time; text is drawn after, over both.
    painter.end();
    QFrame::paintEvent(pEvent);
    painter.begin(this);
    const QRect format = FormatRect();
    painter.setClipRect(contentsRect());
    painter.setFont(m_widths.Font());
    const QFontMetrics metrics = fontMetrics();
    const int selStart = std::min(m_nCaret, m_nAnchor);
    const int selEnd = std::max(m_nCaret, m_nAnchor);
    // One line more than fits, so a partly shown line at the bottom is drawn too.
    const int last = std::min(int(m_lines.size()), m_nFirstLine + VisibleLineCount() + 1);
    for (int i = m_nFirstLine; i < last; ++i) {
        const AfxEditLine& line = m_lines[i];
        const int top = format.top() + (i - m_nFirstLine) * metrics.height();
        const std::string_view text = std::string_view(m_text).substr(line.nStart, line.nLength);
        const int from = std::clamp(selStart - line.nStart, 0, line.nLength);
        const int to = std::clamp(selEnd - line.nStart, 0, line.nLength);
        // The selection is shown only while the edit has focus.
        if (hasFocus() && to > from) {
            const int x0 = format.left() + m_widths.Width(text.substr(0, from));
            const int x1 = format.left() + m_widths.Width(text.substr(0, to));
            painter.fillRect(QRect(x0, top, x1 - x0, metrics.height()), palette().brush(QPalette::Highlight));
        }
        // A disabled edit draws its text in the placeholder colour.
        painter.setPen(palette().color(isEnabled() ? QPalette::Text : QPalette::PlaceholderText));
        painter.drawText(format.left(), top + metrics.ascent(), EditTextToQt(text));
    }
    if (hasFocus() && !m_bReadOnly) {
        const QPoint caret = PointOfChar(m_nCaret);
        painter.fillRect(QRect(caret.x(), caret.y(), 1, metrics.height()), palette().color(QPalette::Text));
    }
}
