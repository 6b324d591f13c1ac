// The window procedure of a control class, for the layer's own sources only.
//
// A control's Qt widget (edit, button, combo box, ...) derives from AfxControlProc as well as
// from its QWidget class. CWnd::DefWindowProc offers each message of a window whose widget is an
// AfxControlProc to OnControlMessage first and returns *pResult when it answers TRUE; so
// CWnd::SetWindowText / GetWindowText / GetWindowTextLength, which send WM_SETTEXT / WM_GETTEXT /
// WM_GETTEXTLENGTH as in Win32, reach the control's own text (and its notification rules).
#pragma once

#include "platform/core/afxtypes.h"

class QWidget;

class AfxControlProc {
public:
    virtual ~AfxControlProc() = default;
    virtual BOOL OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) = 0;
};

// The control behind a widget, or null for a widget that is no control.
AfxControlProc* AfxControlProcOf(QWidget* pWidget);

class CWnd;
class CString;
// Sends a message straight to a window's control procedure; 0 when the window is no control.
LRESULT AfxControlMessage(const CWnd* pWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// WM_GETTEXT's copy: at most cchMax - 1 bytes and a NUL; returns the bytes copied.
LRESULT AfxCopyWindowText(const CString& text, WPARAM cchMax, LPARAM lpBuffer);
// EM_GETLINE's copy: the buffer's first WORD gives its size; no NUL is added.
LRESULT AfxCopyEditLine(const char* pLine, int nLength, LPARAM lpBuffer);

// WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH of a control that keeps its text as rText.
// Returns TRUE when the message was one of them; *pbChanged tells that WM_SETTEXT changed rText.
BOOL AfxTextMessage(CString& rText, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult, BOOL* pbChanged);

// A dialog-like client (a dialog, a form view): its background comes from CTLCOLOR_DLG, and each
// of its controls is asked for WM_CTLCOLOR by kind before it paints, the answer going into the
// control's palette. Controls added later are covered too.
void AfxInstallDialogColors(QWidget* pClient);
// The system brush DefWindowProc answers WM_CTLCOLOR with: the window colour for edits and
// list boxes, the button face for the rest.
HBRUSH AfxDefaultCtlColorBrush(UINT nCtlType);
