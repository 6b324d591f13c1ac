// The address from the customer database program, "Adresse löschen", and the two small buttons.
#include "entry/HandeingabeDlg.h"

#include "entry/EntryRows.h"
#include "shell/base/CalculatorMessage.h"
#include "suite/HandOverFile.h"
#include "suite/PathExists.h"
#include "suite/SuiteFiles.h"

namespace zentavo {

namespace {

// Period of the repeating timer started once the customer program has been launched; each check
// looks for its window again.
constexpr UINT kHandOverPeriodMs = 200;
constexpr DWORD kPauseAfterWindowGoneMs = 1500;
constexpr DWORD kFilePollMs = 100;

}  // namespace

// Maps 0 to 3 onto last name, first name, street and town, in that order. HasAddress and
// EmptyAddress walk the fields through this table, so a fifth field would need an entry here as
// well.
CString& CHandeingabeDlg::AddressField(int nField)
{
    CString* const fields[kAddressFields] = {&m_strCustomerLastName, &m_strCustomerFirstName, &m_strCustomerStreet,
                                             &m_strCustomerTown};
    return *fields[nField];
}

// Returns TRUE at the first field that holds any text, and FALSE when all four are empty.
BOOL CHandeingabeDlg::HasAddress()
{
    for (int n = 0; n < kAddressFields; ++n) {
        if (!AddressField(n).IsEmpty())
            return TRUE;
    }
    return FALSE;
}

void CHandeingabeDlg::EmptyAddress()
{
    for (int n = 0; n < kAddressFields; ++n)
        AddressField(n).Empty();
}

void CHandeingabeDlg::OnStartCustomerDatabase()
{
    const CString strProgram = SuiteFilePath(m_strBasePath, SuiteFile::CustomerProgram);
    const INT_PTR nResult = reinterpret_cast<INT_PTR>(ShellExecuteA(NULL, "open", strProgram, NULL, NULL, SW_SHOWNORMAL));
    // ShellExecute reports failure with a value of 32 or less, so nothing is watched and no timer
    // starts.
    if (nResult <= 32) {
        ReportCustomerDatabaseNotStarted();
        return;
    }
    // The answer counts only once the program's window has been there: before that, Name.dat may
    // still be what the program removes at its start.
    m_bCustomerDbWindowSeen = false;
    // The start time lets WatchCustomerDatabase give up when the window has not shown within
    // kCustomerDbStartBoundMs.
    m_nCustomerDbStartedAt = AfxClockMilliseconds();
    SetTimer(kHandOverTimer, kHandOverPeriodMs, NULL);
}

void CHandeingabeDlg::ReportCustomerDatabaseNotStarted()
{
    MessageBox("Die Kundendatenbank konnte nicht gestartet werden.", "Fehler", MB_OK | MB_ICONINFORMATION);
}

// Works in two phases on each tick. First it waits, within a time bound, for the program's window
// to appear. Then it waits for the window to go away. Once the window is gone, the timer stops,
// the dialog pauses and the hand-over file is read.
void CHandeingabeDlg::WatchCustomerDatabase()
{
    HWND hWnd = ::FindWindowA(NULL, kCustomerProgramWindowTitle);
    if (!m_bCustomerDbWindowSeen) {
        if (hWnd) {
            m_bCustomerDbWindowSeen = true;
        } else {
            // Without a window and once the bound has passed, the watch stops with the same error
            // as a failed launch.
            if (AfxClockMilliseconds() - m_nCustomerDbStartedAt >= kCustomerDbStartBoundMs) {
                KillTimer(kHandOverTimer);
                ReportCustomerDatabaseNotStarted();
            }
            return;
        }
    }
    if (hWnd) {
        // A minimized program window is asked to close, which ends the wait just as closing it
        // would.
        if (::IsIconic(hWnd))
            ::PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return;
    }
    KillTimer(kHandOverTimer);   // before the waits, so no tick comes back in
    ::SetCursor(::LoadCursor(NULL, IDC_WAIT));
    ::Sleep(kPauseAfterWindowGoneMs);
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    TakeHandOverFile();
    // Pushes the address just read into the edits.
    UpdateData(FALSE);
}

// A missing, unreadable or empty Name.dat is no answer: the typed address stays.
void CHandeingabeDlg::TakeHandOverFile()
{
    const CString strPath = SuiteFilePath(m_strBasePath, SuiteFile::HandOverAddress);
    // The flag stays false when the file never appears within the bound.
    g_bAddressFileFound = false;
    // nWaited grows by 100 per sleep, so the wait ends after kHandOverFileBoundMs of sleeping. The
    // time PathExists itself takes is not counted.
    for (int nWaited = 0; !PathExists(strPath); nWaited += int(kFilePollMs)) {
        if (nWaited >= kHandOverFileBoundMs)
            return;
        ::Sleep(kFilePollMs);
    }
    g_bAddressFileFound = true;
    if (!ReadHandOverFile(m_strBasePath, m_strCustomerLastName, m_strCustomerFirstName, m_strCustomerStreet, m_strCustomerTown))
        return;
    // The delete-address button is shown only after a successful read that left at least one field
    // filled.
    if (HasAddress())
        ShowControl(IDC_ENTRY_DELETE_ADDRESS, TRUE);
}

void CHandeingabeDlg::OnDeleteAddress()
{
    // Hiding the button, emptying the four fields and clearing the hand-over files on disk go
    // together, so no later read brings the old address back.
    ShowControl(IDC_ENTRY_DELETE_ADDRESS, FALSE);
    EmptyAddress();
    EmptyHandOverFiles(m_strBasePath);
    UpdateData(FALSE);
}

void CHandeingabeDlg::AddressChanged(int nEdit)
{
    // All controls are read first, so field nEdit holds the newly typed text. The button is shown
    // on text but never hidden again here.
    UpdateData(TRUE);
    if (!AddressField(nEdit).IsEmpty())
        ShowControl(IDC_ENTRY_DELETE_ADDRESS, TRUE);
}

void CHandeingabeDlg::OnCalculator()
{
    if (reinterpret_cast<INT_PTR>(ShellExecuteA(NULL, "open", "calc.exe", NULL, NULL, SW_SHOWNORMAL)) <= 32)
        ReportCalculatorNotStarted(this);
}

void CHandeingabeDlg::OnCalendar()
{
    m_dlgCalendar.DoModal();
}

}  // namespace zentavo
