// The Qt widget of each control class a template names, for the layer's own sources only.
#pragma once

#include "win/dlgtemplate.h"

#include <memory>

class QWidget;
class CWnd;

// pParent is the dialog's client; the widget has the template's font and is not placed yet.
QWidget* AfxCreateControlWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);

QWidget* AfxCreateEditWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateButtonWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateStaticWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateComboWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);

// Sends a control's notification (WM_COMMAND with nCode) to its parent; the parent drops it
// while its UpdateData runs.
void AfxNotifyParent(QWidget* pControl, UINT nCode);

// The window object of a template's control: CEdit, CButton, CStatic, CComboBox, ... by class.
std::unique_ptr<CWnd> AfxCreateControlObject(AfxControlClass kind);
// A control's procedure first, then CWnd's default processing.
LRESULT AfxControlDefWindowProc(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The place a control takes: a combo box's template height includes its list, which the
// closed box does not show; image statics take their image's size.
void AfxFitControlRect(const AFX_DLGITEMTEMPLATE& item, const QWidget* pWidget, CRect& rect);
