// The Qt widget of each control class a template names, for the layer's own sources only.
#pragma once

#include "platform/win/dlgtemplate.h"
#include "platform/win/msgmap.h"

#include <memory>

class QWidget;
class CWnd;

// pParent is the dialog's client; the widget has the template's font and is not placed yet.
QWidget* AfxCreateControlWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);

QWidget* AfxCreateEditWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateButtonWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateStaticWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateComboWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateMonthCalWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateDateTimeWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateListViewWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateProgressWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);
QWidget* AfxCreateUpDownWidget(const AFX_DLGITEMTEMPLATE& item, QWidget* pParent);

// Sends a control's notification (WM_COMMAND with nCode) to its parent; the parent drops it
// while its UpdateData runs.
void AfxNotifyParent(QWidget* pControl, UINT nCode);
// Sends a control's WM_NOTIFY to its parent; the header (first member of the notification's
// structure) gets the control's handle and id and nCode.
void AfxNotifyParent(QWidget* pControl, UINT nCode, NMHDR& rHeader);

// The window object of a template's control: CEdit, CButton, CStatic, CComboBox, ... by class.
std::unique_ptr<CWnd> AfxCreateControlObject(AfxControlClass kind);
// Win32 keeps some state changes in the style: EM_SETREADONLY sets or clears ES_READONLY.
void AfxChangeControlStyle(QWidget* pControl, DWORD dwRemove, DWORD dwAdd);
// The place a control takes: a combo box's template height includes its list, which the
// closed box does not show; image statics take their image's size.
void AfxFitControlRect(const AFX_DLGITEMTEMPLATE& item, const QWidget* pWidget, CRect& rect);
