/*
 * Implements the fixture's helpers: SetUp enters the dialog test environment before each test and
 * gives it a base path and a VAT rate of 19, and TearDown leaves that environment. Run registers
 * the action with the script for the manual-entry template and only then shows the dialog modally,
 * so the action runs while the dialog is open and must end it.
 */
#include "EntryTestSupport.h"

#include "tests/shell/DialogTestEnvironment.h"

using namespace zentavo;

void EntryDialogTest::SetUp()
{
    EnterDialogTestEnvironment();
    dlg.m_strBasePath = "C:\\Users\\Public";
    dlg.m_dVatRate = 19;
}

void EntryDialogTest::TearDown()
{
    LeaveDialogTestEnvironment();
}

INT_PTR EntryDialogTest::Run(const std::function<void(CHandeingabeDlg&)>& act)
{
    script.Dialog(IDD_MANUAL_ENTRY, [this, act](CDialog&) { act(dlg); });
    return dlg.DoModal();
}

CString EntryDialogTest::Text(CWnd& d, int nID)
{
    CString text;
    d.GetDlgItemText(nID, text);
    return text;
}

void EntryDialogTest::FillSlot(int s, const char* pszQty, const char* pszUnit, const char* pszPrice,
                               const char* pszDescription)
{
    // The members of the returned SlotStores are assigned through, so the values reach the dialog
    // even though the copy is const.
    const CHandeingabeDlg::SlotStores slot = dlg.Slot(s);
    slot.qty = pszQty;
    slot.unit = pszUnit;
    slot.unitPrice = pszPrice;
    slot.description = pszDescription;
}

std::string EntryDialogTest::DataFolder()
{
    return TestDataFolder();
}

void EntryDialogTest::WriteDataFile(const char* pszName, const std::string& bytes)
{
    WriteTestDataFile(pszName, bytes);
}

std::string EntryDialogTest::ReadDataFile(const char* pszName)
{
    return ReadTestDataFile(pszName);
}

void EntryDialogTest::TakeOver(zentavo::CHandeingabeDlg& d, bool bRefused)
{
    // A refusal shows a message box, so IDOK is queued first to answer it and let the click
    // return.
    if (bRefused)
        script.MessageBox(IDOK);
    AfxTestClick(&d, IDOK);
    // ContinueModal stays true only when the check refused, and Leave then ends the still-running
    // dialog.
    EXPECT_EQ(bool(d.ContinueModal()), bRefused);
    if (bRefused)
        Leave(d);
}
