// The Qt widgets behind edit controls, for the layer's own sources only.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/win/afxctlbridge_p.h"
#include "platform/win/controls/editfontwidths_p.h"
#include "platform/win/controls/editwrap_p.h"

#include <QFrame>
#include <QLineEdit>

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
// services return are the same lines.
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
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    QRect FormatRect() const;
    int VisibleLineCount() const;
    std::vector<AfxEditLine> BreakLines(const std::string& text) const;
    int LineOfChar(int nIndex) const;
    int CharAt(const QPoint& point) const;
    QPoint PointOfChar(int nIndex) const;
    // Replaces the selection by user input; refused when it would not fit the control.
    bool ReplaceSelectionByUser(const std::string& text);
    void SetText(const std::string& text);
    void SetCaret(int nIndex, bool bExtend);
    int StepCaret(int nIndex, int nStep) const;
    void ScrollToCaret();
    void Relayout();

    DWORD m_dwStyle;
    AfxEditFontWidths m_widths;   // follows the widget's font
    std::string m_text;        // Windows-1252, CR LF line ends
    std::vector<AfxEditLine> m_lines;
    int m_nCaret = 0;
    int m_nAnchor = 0;
    int m_nFirstLine = 0;
    int m_nLimit = 30000;
    bool m_bReadOnly;
};
