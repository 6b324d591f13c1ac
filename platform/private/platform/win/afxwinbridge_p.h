// The Qt side of windows, for the layer's own sources only (application code never includes this).
#pragma once

#include "platform/core/afxtypes.h"

class QWidget;
class CWnd;

// The widget of a created window (null for a window without one, or a foreign window's handle).
QWidget* AfxWidgetOf(const CWnd* pWnd);
QWidget* AfxWidgetOfHandle(HWND hWnd);
// The window object a widget belongs to, or null.
CWnd* AfxWndOfWidget(const QWidget* pWidget);

class QDialog;
class QString;
class CString;
struct tagCREATESTRUCT;

// Text between the program's Windows-1252 bytes and Qt.
QString AfxToQString(const char* pszText);
CString AfxFromQString(const QString& text);
// The user's documents folder, or the home folder while there is none: where choosers open.
QString AfxDocumentsFolder();

// Creates a window whose client is the given widget (a control's Qt widget) through the usual
// path: PreCreateWindow, WM_CREATE, the handle table. The widget then belongs to the window.
BOOL AfxCreateWindowWithWidget(CWnd* pWnd, tagCREATESTRUCT& cs, QWidget* pWidget);

// Runs a Qt dialog modally inside the window layer's message flow (posted messages and timers go
// on); returns its result, or -1 when a posted quit ended it.
int AfxExecModalDialog(QDialog* pDialog);

// Puts a top-level widget in the middle of its owner's window, or of the screen's work area
// when there is no visible owner.
void AfxCentreWindow(QWidget* pWindow, const QWidget* pOwner);

// Delivers what is pending: Qt events, posted messages and the timers that are due on the clock.
void AfxPumpMessages();

// The part of the window being painted while its WM_PAINT runs (client coordinates).
BOOL AfxGetPaintRect(const CWnd* pWnd, RECT* pRect);

// While UpdateData writes a window's controls, their notifications to it are dropped (as MFC does).
// Returns the window locked out before.
HWND AfxSetNotifyLockout(HWND hWnd);

// The program's start after the Qt application exists: InitInstance, the message loop, ExitInstance.
int AfxWinMain(int argc, char** argv);
