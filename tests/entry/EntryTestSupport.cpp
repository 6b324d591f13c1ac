#include "EntryTestSupport.h"

#include "core/afxclock.h"
#include "shell/VaroState.h"
#include "test/driveroot.h"
#include "zentavo/ZentavoResources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The icons and bitmaps are loaded through the application object, as in the program.
CWinApp& TestApp()
{
    static CWinApp app("Zentavo");
    return app;
}

}  // namespace

void EntryDialogTest::SetUp()
{
    TestApp();
    static const bool bRegistered = (RegisterZentavoResources(), true);
    (void)bRegistered;
    AfxUseManualClock(1765843200);   // a fixed day; the timers move only when a test says so
    ResetProgramState();
    dlg.m_strBasePath = "C:\\Users\\Public";
    dlg.m_dVatRate = 19;
}

void EntryDialogTest::TearDown()
{
    AfxUseRealClock();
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
    const CHandeingabeDlg::SlotStores slot = dlg.Slot(s);
    slot.qty = pszQty;
    slot.unit = pszUnit;
    slot.unitPrice = pszPrice;
    slot.description = pszDescription;
}

std::string EntryDialogTest::DataFolder()
{
    const std::string folder = AfxTestDriveRoot() + "/Users/Public/QUENTARO/Zentavo/Data";
    std::filesystem::create_directories(folder);
    return folder;
}

void EntryDialogTest::WriteDataFile(const char* pszName, const std::string& bytes)
{
    std::ofstream(DataFolder() + "/" + pszName, std::ios::binary) << bytes;
}

std::string EntryDialogTest::ReadDataFile(const char* pszName)
{
    std::ifstream in(DataFolder() + "/" + pszName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
