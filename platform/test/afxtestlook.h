// How the windows a test drives look: pictures for a person to look at (never asserted pixel by
// pixel), whether a window shows an icon, and the rows of the open message box and progress box.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/core/afxtypes.h"

class CWnd;

// Saves what the window shows (itself and its children, drawn afresh) as a PNG file; FALSE when
// it has no widget or the file cannot be written.
BOOL AfxTestSaveWindowPicture(CWnd* pWnd, const char* pszPngPath);

// Whether the top-level window of pWnd shows an icon in its title bar.
BOOL AfxTestHasWindowIcon(const CWnd* pWnd);

// The rows in which the open message box shows its text, as its label breaks the lines, joined by
// "\n" (equal to the box's text when no line breaks); "" without a box.
CString AfxTestMessageBoxRows();

// What the open progress box of a shell operation shows, as it was last painted, one row each: its
// title, its line of what is being done (in the rows it breaks into), the file (where it shows one)
// and its bar ("1 von 3 Dateien"), joined by "\n"; "" without a box.
CString AfxTestShellProgressRows();
