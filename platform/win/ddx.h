// Dialog data exchange: DoDataExchange's DDX_ routines, with the framework's parse errors.
#pragma once

#include "platform/core/afxstr.h"
#include "platform/core/afxtime.h"
#include "platform/win/wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;     // TRUE: controls to members
    CWnd* m_pDlgWnd;
    HWND m_idLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Puts the focus back on the last control and ends the exchange: UpdateData returns FALSE.
    [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
// A long member stands for Windows' 32-bit LONG: a number outside its range is refused.
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// value is the index of the checked button in the group that begins with nIDC (-1: none).
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Writing selects the first item that begins with the text (ignoring case), as the framework
// does, and puts the text into the edit part only when none does.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Writing selects the item that is exactly the text, else sets the text as it is.
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
// Attaches the dialog's control nIDC to rControl the first time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Date pickers exchange date and time of day; month calendars the day (at midnight).
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value);
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value);
void DDX_MonthCalCtrl(CDataExchange* pDX, int nIDC, CTime& value);
void DDX_MonthCalCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value);
