// A test's hands on the controls of a running window: real Qt key and mouse events, so the
// controls' own rules (width stops, refused lines, dialog keys, PreTranslateMessage) apply.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/core/afxtypes.h"

#include <vector>

class CWnd;

// Focuses control nID of pParent and types the text (Windows-1252; "\r\n" or "\n" is Enter).
void AfxTestType(CWnd* pParent, int nID, const char* pszText);
// The same with any character a keyboard can give, also those outside the code page.
void AfxTestType(CWnd* pParent, int nID, const char16_t* pszText);
// Text composed with an input method (shown while composing), then committed into control nID.
void AfxTestCommitInputMethod(CWnd* pParent, int nID, const char16_t* pszText);
// Sends one key press (VK_RETURN, VK_ESCAPE, VK_BACK, VK_TAB, ...) to the control that has the
// focus, or to control nID when it is not 0. Without pParent the key goes where a person's would:
// to the focus of the modal window on top (a message box, a chooser), else to the focus.
void AfxTestKey(CWnd* pParent, int nID, UINT nVirtKey, BOOL bCtrl = FALSE);
// The same key pressed with Alt held, as a mnemonic is typed.
void AfxTestAltKey(CWnd* pParent, int nID, UINT nVirtKey);
// Pastes text through the clipboard into control nID, as Ctrl+V does.
void AfxTestPaste(CWnd* pParent, int nID, const char* pszText);
void AfxTestPaste(CWnd* pParent, int nID, const char16_t* pszText);
// A left click in the middle of control nID (a button press, a static's STN_CLICKED, ...).
void AfxTestClick(CWnd* pParent, int nID);
// A double click of the left button at a point of control nID (in the control's own coordinates).
void AfxTestDoubleClick(CWnd* pParent, int nID, POINT ptControl);
// The mouse wheel turned over control nID by zDelta, in Windows' units (WHEEL_DELTA, 120, a notch;
// positive: away from the user), with the keys of nFlags held (MK_SHIFT, MK_CONTROL).
void AfxTestWheel(CWnd* pParent, int nID, int zDelta, UINT nFlags = 0);
// An item as a context menu offers it: its text ("" for a separator) and whether it can be chosen.
struct AfxTestMenuItem {
    CString strText;
    BOOL bEnabled;
};
// A right click in the middle of control nID opens its context menu, as a person's does; the item
// of that text is chosen (nullptr, or an item that cannot be chosen: the menu is left with
// Escape). Returns the items the menu offered, none when no menu opened.
std::vector<AfxTestMenuItem> AfxTestContextMenu(CWnd* pParent, int nID, const char* pszChoice);
// The mouse moved to a point of pParent's client area; it reaches whatever lies there.
void AfxTestMouseMove(CWnd* pParent, POINT ptClient);
// Picks item nIndex of combo box nID from its list, as a user does (CBN_SELCHANGE and the rest).
void AfxTestSelectComboItem(CWnd* pParent, int nID, int nIndex);
// A left click on row nItem of list view nID, in its first column; a row that does not exist
// clicks the empty area below the rows.
void AfxTestClickListItem(CWnd* pParent, int nID, int nItem);
// The user picks a date in date picker or month calendar nID (a picker notifies DTN_DATETIMECHANGE).
void AfxTestPickDate(CWnd* pParent, int nID, int nYear, int nMonth, int nDay);
// Closes a top-level window with its close box.
void AfxTestCloseBox(CWnd* pWnd);
// Clicks "Abbrechen" in the printing status box of the running job; FALSE when no box shows.
BOOL AfxTestCancelPrinting();
// Lets the manual clock run on by nMilliseconds: due timers fire, also inside modal loops.
void AfxTestAdvanceClock(int nMilliseconds);
