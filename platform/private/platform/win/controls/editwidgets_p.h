// The Qt widgets behind edit controls, for the layer's own sources only.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/win/afxctlbridge_p.h"
#include "platform/win/controls/editfontwidths_p.h"
#include "platform/win/controls/editmenu_p.h"
#include "platform/win/controls/editundo_p.h"
#include "platform/win/controls/editwrap_p.h"

#include <QFrame>
#include <QLineEdit>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A single-line edit, also the edit part of a drop-down combo box. Typing and pasting follow
// Windows: pasted text keeps its first line; without ES_AUTOHSCROLL text stops at the visible width.
class AfxLineEdit : public QLineEdit, public AfxControlProc {
public:
    // pNotifier is the control whose parent hears about user changes (nChangeCode); for a
    // stand-alone edit it is the edit itself, which then also reports focus and SetWindowText.
    AfxLineEdit(DWORD dwStyle, DWORD dwExStyle, QWidget* pParent, QWidget* pNotifier, UINT nChangeCode);
    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Sets the text as WM_SETTEXT does, with the caret at the start, however long it is.
    void SetTextAsWindows(const QString& text);
    // EM_LIMITTEXT: what the user may type; a text set by the program is never cut to it.
    void SetLimit(WPARAM nMax);

protected:
    bool event(QEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    // A stand-alone edit takes a text the program sets into its widget only when anything else
    // happens to it (a paint, a key, a measure): a form that shows row after row without taking
    // input lays out the last text alone.
    void Settle();
    // The text as the control holds it, taken or not.
    QString Text() const { return m_bTextPending ? m_accepted : text(); }
    bool Fits(const QString& text) const;
    void OnTextEdited(const QString& text);
    bool IsStandAlone() const { return m_pNotifier == this; }
    // Qt's length limit cuts what setText is given: it is never below the length of the text.
    void ApplyLimit(qsizetype nLength);

    DWORD m_dwStyle;
    QWidget* m_pNotifier;
    UINT m_nChangeCode;
    QString m_accepted;   // the text as of the last accepted change
    bool m_bTextPending = false;   // m_accepted is not in the widget yet
    int m_nLimit;
};

// A multi-line edit that wraps its text itself, so that what it draws and what its line
// services return are the same lines. It answers the keys, the mouse, the wheel, the undo and the
// context menu of the Windows multi-line edit.
class AfxMultiLineEdit : public QFrame, public AfxControlProc {
public:
    AfxMultiLineEdit(DWORD dwStyle, DWORD dwExStyle, QWidget* pParent);
    BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    const std::vector<AfxEditLine>& Lines() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    QRect FormatRect() const;
    int VisibleLineCount() const;
    int WrapWidth() const;   // 0: no soft breaks
    AfxTextMeasure Measure() const;
    int LineOfChar(int nIndex) const;
    int LineAt(const QPoint& point) const;
    // The caret position nearest to the point, or the character under it.
    int CharAt(const QPoint& point, bool bUnder = false) const;
    QPoint PointOfChar(int nIndex) const;
    // Puts the replacement into the text and its lines, the caret after what it inserted, and
    // returns what it removed; with bFitLines, an insertion that would need more lines than the
    // control shows (without ES_AUTOVSCROLL) is refused, and nothing changes.
    std::optional<std::string> Replace(const AfxEditReplacement& replacement, bool bFitLines);
    // Replaces the selection by user input, as a change the undo takes back; refused when the text
    // would pass the limit or need more lines than the control takes.
    bool ReplaceSelectionByUser(const std::string& text);
    // Text pasted or composed, with Windows' line ends.
    void InsertByUser(const QString& text);
    void SetText(const std::string& text);
    void SetCaret(int nIndex, bool bExtend);
    int StepCaret(int nIndex, int nStep) const;
    void ScrollToCaret();
    // Sets the first line shown, within the lines there are to scroll through.
    void ScrollTo(int nFirstLine);
    // Page Up and Page Down: the caret and the lines shown go a page up or down.
    void MovePage(int nDirection, bool bExtend);
    void Undo();
    AfxEditCommandStates CommandStates() const;
    void Run(AfxEditCommand command);
    void Relayout();

    DWORD m_dwStyle;
    AfxEditFontWidths m_widths;   // follows the widget's font
    std::string m_text;        // Windows-1252, CR LF line ends
    std::vector<AfxEditLine> m_lines;
    AfxEditUndo m_undo;
    int m_nCaret = 0;
    int m_nAnchor = 0;
    int m_nFirstLine = 0;
    int m_nWheelRest = 0;   // the wheel's turn not yet scrolled, in Windows' wheel units times lines a notch
    int m_nLimit = 30000;
    bool m_bReadOnly;
};
