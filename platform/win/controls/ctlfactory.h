// The Qt widget of each control class a template names, for the layer's own sources only.
#pragma once

#include "win/dlgtemplate.h"

class QWidget;

// pParent is the dialog's client; the widget has the template's font and is not placed yet.
QWidget* AfxCreateControlWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);

QWidget* AfxCreateEditWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateButtonWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateStaticWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateComboWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);

// Sends a control's notification (WM_COMMAND with nCode) to its parent, unless the parent is
// running UpdateData, which locks its controls' notifications out.
void AfxNotifyParent(QWidget* pControl, UINT nCode);
// The parent whose notifications are locked out while its data exchange runs (null: none).
HWND AfxSetNotifyLockout(HWND hWnd);
