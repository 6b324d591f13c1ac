// The active window as Win32 has it. Win32 activates a window the moment it is shown or given the
// focus; the window system does so a little later, and until then it still hands the keys to the
// window that had them, which may be an owner that a modal dialog has just disabled.
#pragma once

class QWidget;

// Asks the window system to activate the widget's window; meanwhile that window is the active one.
void AfxActivateWindow(QWidget* pWidget);

// The window that has the keyboard: Qt's active window, unless a modal dialog disabled it and the
// window last activated through the layer is shown and usable.
QWidget* AfxKeyboardWindow();
