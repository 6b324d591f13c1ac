// Keyboard and mouse events of Qt as the messages Win32 would queue for them.
#pragma once

#include "platform/win/msgmap.h"

class QWidget;
class QMouseEvent;
class QKeyEvent;
class QEvent;

// message is WM_NULL for events without a Win32 counterpart.
MSG AfxMouseMessage(QWidget* pTarget, const QMouseEvent* pEvent);
MSG AfxKeyMessage(QWidget* pTarget, const QKeyEvent* pEvent);
UINT AfxVirtualKeyOf(int nQtKey);

// Installed once: gives every keyboard and mouse event PreTranslateMessage's chance first.
void AfxInstallInputFilter();
