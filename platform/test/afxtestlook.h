// Pictures of the windows a test drives, for a person to look at: never asserted pixel by pixel.
#pragma once

#include "platform/core/afxtypes.h"

class CWnd;

// Saves what the window shows (itself and its children, drawn afresh) as a PNG file; FALSE when
// it has no widget or the file cannot be written.
BOOL AfxTestSaveWindowPicture(CWnd* pWnd, const char* pszPngPath);
