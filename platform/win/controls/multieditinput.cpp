// What reaches the multi-line edit from the keyboard, the mouse and the window system.
#include "platform/win/controls/editwidgets_p.h"

#include "platform/win/afxwinbridge_p.h"
#include "platform/win/controls/editwords_p.h"
#include "platform/win/ctlstyles.h"
#include "platform/win/wndconst.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWheelEvent>

#include <algorithm>

void AfxMultiLineEdit::keyPressEvent(QKeyEvent* pEvent)
{
    const Qt::KeyboardModifiers modifiers = pEvent->modifiers();
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    const bool hasSelection = m_nCaret != m_nAnchor;
    const int line = LineOfChar(m_nCaret);
    // Ctrl+Z and Alt+Backspace both undo; each excludes the other modifier.
    if ((pEvent->key() == Qt::Key_Z && ctrl && !alt) || (pEvent->key() == Qt::Key_Backspace && alt && !ctrl)) {
        Undo();
    } else if (pEvent->matches(QKeySequence::SelectAll)) {
        Run(AfxEditCommand::SelectAll);
    } else if (pEvent->matches(QKeySequence::Copy)) {
        Run(AfxEditCommand::Copy);
    } else if (pEvent->matches(QKeySequence::Cut)) {
        Run(AfxEditCommand::Cut);
    } else if (pEvent->matches(QKeySequence::Paste)) {
        Run(AfxEditCommand::Paste);
    } else {
        switch (pEvent->key()) {
        case Qt::Key_Left: SetCaret(StepCaret(m_nCaret, -1), shift); break;
        case Qt::Key_Right: SetCaret(StepCaret(m_nCaret, 1), shift); break;
        case Qt::Key_Home: SetCaret(ctrl ? 0 : m_lines[line].nStart, shift); break;
        // End stops before the line's break, not after it.
        case Qt::Key_End: SetCaret(ctrl ? int(m_text.size()) : m_lines[line].nStart + m_lines[line].nLength, shift); break;
        case Qt::Key_PageUp: MovePage(-1, shift); break;
        case Qt::Key_PageDown: MovePage(1, shift); break;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int target = line + (pEvent->key() == Qt::Key_Up ? -1 : 1);
            // Up on the first line or Down on the last does nothing.
            if (target >= 0 && target < int(m_lines.size())) {
                const QPoint here = PointOfChar(m_nCaret);
                const int saved = m_nFirstLine;
                // With the first line set to 0 for the call, CharAt maps y to the absolute target
                // line; restoring it first lets SetCaret scroll through ScrollToCaret.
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
                // Without ES_WANTRETURN the key is ignored, and Qt passes it on to the parent
                // widget.
                pEvent->ignore();
                return;
            }
            if (!m_bReadOnly)
                ReplaceSelectionByUser("\r\n");
            break;
        default: {
            const QString typed = pEvent->text();
            // Control characters and Ctrl combinations are left to others.
            if (typed.isEmpty() || !QChar::isPrint(typed.toUcs4().front()) || ctrl) {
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
    // Only committed text is taken; text still being composed is not shown in the edit.
    if (!pEvent->commitString().isEmpty())
        InsertByUser(pEvent->commitString());
    pEvent->accept();
}

QVariant AfxMultiLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return !m_bReadOnly;
    case Qt::ImCursorRectangle:
        // Tells the input method where the caret is, to place its window.
        return QRect(PointOfChar(m_nCaret), QSize(1, fontMetrics().height()));
    case Qt::ImCursorPosition:
        return m_nCaret;
    default:
        return QFrame::inputMethodQuery(query);
    }
}

// Only the left button places the caret: a right click keeps the selection for the context menu.
void AfxMultiLineEdit::mousePressEvent(QMouseEvent* pEvent)
{
    setFocus(Qt::MouseFocusReason);
    if (pEvent->button() == Qt::LeftButton)
        SetCaret(CharAt(pEvent->position().toPoint()), pEvent->modifiers() & Qt::ShiftModifier);
}

void AfxMultiLineEdit::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (pEvent->buttons() & Qt::LeftButton)
        SetCaret(CharAt(pEvent->position().toPoint()), true);
}

void AfxMultiLineEdit::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    const QPoint point = pEvent->position().toPoint();
    const AfxEditLine& line = m_lines[LineAt(point)];
    const auto [start, end] =
        AfxEditWordAt(std::string_view(m_text).substr(size_t(line.nStart), size_t(line.nLength)), CharAt(point, true) - line.nStart);
    m_nAnchor = line.nStart + start;
    SetCaret(line.nStart + end, true);
}

// A notch scrolls the lines the desktop sets (Windows' three unless set otherwise); the caret stays.
// Turns of a fine wheel add up to whole lines. With Shift or Ctrl held the wheel is not the edit's.
void AfxMultiLineEdit::wheelEvent(QWheelEvent* pEvent)
{
    const int delta = pEvent->angleDelta().y();
    if (delta == 0 || (pEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        pEvent->ignore();
        return;
    }
    // A turn in the other direction drops what was left over from before.
    if ((delta > 0) != (m_nWheelRest > 0))
        m_nWheelRest = 0;
    m_nWheelRest += delta * QApplication::wheelScrollLines();
    // Example: a notch of 120 with 3 lines per notch makes 360, or 3 lines; a fine turn of 40
    // makes 120, one line, leaving 0.
    const int lines = m_nWheelRest / WHEEL_DELTA;
    m_nWheelRest -= lines * WHEEL_DELTA;
    // A positive delta, turning away from the user, moves the text's view up.
    ScrollTo(m_nFirstLine - lines);
    pEvent->accept();
}

void AfxMultiLineEdit::contextMenuEvent(QContextMenuEvent* pEvent)
{
    setFocus(Qt::OtherFocusReason);
    // The chosen command runs at once; None does nothing.
    Run(AfxChooseEditCommand(this, pEvent->globalPos(), CommandStates()));
    pEvent->accept();
}

void AfxMultiLineEdit::focusInEvent(QFocusEvent* pEvent)
{
    QFrame::focusInEvent(pEvent);
    // Repaints, since the selection and the caret are drawn only with focus.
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
        // The widths are rebuilt first, so Relayout measures with the new font.
        m_widths = AfxEditFontWidths(font());
        Relayout();
    }
}
