// The one message box of the layer, for its own sources only.
#pragma once

#include "platform/core/afxstr.h"

class QWidget;

// Asks a test script first; otherwise shows the box over pOwner (or the active window) and waits.
int AfxShowMessageBox(QWidget* pOwner, const CString& strText, const CString& strCaption, UINT nType);
// The application's title, the default caption of message boxes.
CString AfxGetAppTitle();
