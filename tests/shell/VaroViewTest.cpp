/*
 * Checks a CVaroView made without a started program. It covers ResetProgramState restoring the
 * globals a run leaves changed, the enabling of each command as decided by its disable flag byte,
 * the two page commands, and the mapping OnPrepareDC sets. Views come from the runtime class, as
 * the document/view framework creates them, and no window is made for them. A command's state is
 * read by routing a probe CCmdUI through DoUpdate, which records the handler's Enable call.
 */
#include "shell/ProgramStateReset.h"
#include "shell/VaroView.h"
#include "resources/zentavo/resource.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zentavo;

namespace {

// CreateObject needs the class to be dynamically creatable and returns a CObject*, hence the cast.
// The unique_ptr deletes the view when the test ends.
std::unique_ptr<CVaroView> NewView()
{
    return std::unique_ptr<CVaroView>(static_cast<CVaroView*>(RUNTIME_CLASS(CVaroView)->CreateObject()));
}

void ExpectWorkflowStartValues()
{
    EXPECT_EQ(g_strNewInvoiceAllowed, CString("Ja"));
    EXPECT_EQ(g_strInvoiceFormReady, CString("NO"));
    EXPECT_EQ(g_strReloadInvoiceNumber, CString("OK"));
    EXPECT_EQ(g_strCopyLabel, CString("Kopie für Ihre Unterlagen"));
    EXPECT_EQ(g_strArchiveFilePath, CString("0"));
    EXPECT_EQ(g_strLastArchiveFilePath, CString("1"));
    EXPECT_TRUE(g_strInvoicePrinted.IsEmpty());
    EXPECT_NE(g_strInvoicePrinted, CString("OK"));
    EXPECT_NE(g_strInvoicePrinted, CString("NO"));
    EXPECT_EQ(g_nFormMode, 0);
    EXPECT_EQ(g_bNewInvoiceCreated, 0);
    EXPECT_EQ(g_bSkipBackupOnExit, 0);
    EXPECT_EQ(g_dVatRate, 0.0);
}

// What a run of the program leaves behind, and the dialogs' globals beside the view's.
TEST(VaroViewState, ResetBringsBackTheStartValues)
{
    g_strNewInvoiceAllowed = "Nein";
    g_strInvoiceFormReady = "OK";
    g_strReloadInvoiceNumber = "NO";
    g_strCopyLabel.Empty();
    g_strArchiveFilePath = "C:\\Archiv\\1.dat";
    g_strLastArchiveFilePath = g_strArchiveFilePath;
    g_strInvoicePrinted = "OK";
    g_nFormMode = 6;
    g_bNewInvoiceCreated = 1;
    g_bSkipBackupOnExit = 1;
    g_dVatRate = 19.0;
    g_strBasePath = "C:\\Users\\Public";
    g_nUpdateSearchCount = 7;
    g_strUpdatePageText = "XXX7XXX";
    g_strSkipRecalc = "Nein";
    g_bEntryIncomplete = true;
    ResetProgramState();
    ExpectWorkflowStartValues();
    EXPECT_TRUE(g_strBasePath.IsEmpty());
    EXPECT_EQ(g_nUpdateSearchCount, 0);
    EXPECT_TRUE(g_strUpdatePageText.IsEmpty());
    EXPECT_TRUE(g_strSkipRecalc.IsEmpty());
    EXPECT_FALSE(g_bEntryIncomplete);
}

// Records what the command's update handler decided.
struct ProbeCmdUI : CCmdUI {
    int nEnabled = -1;
    void Enable(BOOL bOn) override
    {
        nEnabled = bOn ? 1 : 0;
        m_bEnableChanged = TRUE;
    }
};

// A command whose Enable is never called (-1) counts as enabled.
BOOL IsEnabled(CVaroView& view, UINT nID)
{
    ProbeCmdUI cmdUI;
    cmdUI.m_nID = nID;
    cmdUI.DoUpdate(&view, TRUE);
    return cmdUI.nEnabled != 0;
}

struct StartCase {
    UINT nID;
    BOOL bEnabled;
};

class VaroViewCommandsAtStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(VaroViewCommandsAtStart, FollowTheirFlags)
{
    auto pView = NewView();
    EXPECT_EQ(IsEnabled(*pView, GetParam().nID), GetParam().bEnabled) << GetParam().nID;
}

// Right after construction, the invoice form, reminder, entry, product list, page and take-over
// commands are off, and the rest are on.
INSTANTIATE_TEST_SUITE_P(
    Table, VaroViewCommandsAtStart,
    ::testing::Values(StartCase{ID_FORM_INVOICE, FALSE}, StartCase{ID_REMINDER_DLG, FALSE},
                      StartCase{ID_MANUAL_ENTRY, FALSE}, StartCase{ID_PRODUCT_LIST, FALSE},
                      StartCase{ID_SHOW_PAGE_1, FALSE}, StartCase{ID_SHOW_PAGE_2, FALSE},
                      StartCase{ID_TAKE_OVER_DATA, FALSE}, StartCase{ID_CTX_MANUAL_ENTRY, FALSE},
                      StartCase{ID_CTX_PRODUCT_LIST, FALSE}, StartCase{ID_INVOICE_NUMBER_DLG, TRUE},
                      StartCase{ID_LAYOUT_DLG, TRUE}, StartCase{ID_NEW_INVOICE, TRUE},
                      StartCase{ID_CHANGE_DATE, TRUE}, StartCase{ID_FORM_PAYMENT_REMINDER, TRUE},
                      StartCase{ID_FORM_FIRST_DUNNING, TRUE}, StartCase{ID_FORM_SECOND_DUNNING, TRUE},
                      StartCase{ID_FORM_LAST_DUNNING, TRUE}, StartCase{ID_INVOICE_MANAGER_DLG, TRUE},
                      StartCase{ID_CALCULATOR, TRUE}, StartCase{ID_COPIES_DLG, TRUE},
                      StartCase{ID_LOGO_POSITION_DLG, TRUE}, StartCase{ID_BACKUP_DLG, TRUE},
                      StartCase{ID_NOTES_DLG, TRUE}));

struct FlagCase {
    UINT nID;
    // A pointer to member selects which flag byte of the view each case writes.
    BYTE CVaroView::*pFlag;
};

class VaroViewFlagByte : public ::testing::TestWithParam<FlagCase> {};

// Only the exact value 1 disables; 0, 2 and 255 all leave the command enabled.
TEST_P(VaroViewFlagByte, OnlyOneDisables)
{
    auto pView = NewView();
    for (BYTE bValue : {BYTE(0), BYTE(1), BYTE(2), BYTE(255)}) {
        (*pView).*(GetParam().pFlag) = bValue;
        EXPECT_EQ(IsEnabled(*pView, GetParam().nID), bValue != 1) << GetParam().nID << " " << int(bValue);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, VaroViewFlagByte,
    ::testing::Values(FlagCase{ID_NEW_INVOICE, &CVaroView::m_bDisableNewInvoice},
                      FlagCase{ID_TAKE_OVER_DATA, &CVaroView::m_bDisableTakeOverData},
                      FlagCase{ID_LAYOUT_DLG, &CVaroView::m_bDisableLayoutDlg},
                      FlagCase{ID_INVOICE_NUMBER_DLG, &CVaroView::m_bDisableInvoiceNumberDlg},
                      FlagCase{ID_CHANGE_DATE, &CVaroView::m_bDisableChangeDate},
                      FlagCase{ID_FORM_INVOICE, &CVaroView::m_bDisableInvoiceForm},
                      FlagCase{ID_REMINDER_DLG, &CVaroView::m_bDisableReminderDlg},
                      FlagCase{ID_MANUAL_ENTRY, &CVaroView::m_bDisableManualEntry},
                      FlagCase{ID_PRODUCT_LIST, &CVaroView::m_bDisableProductList},
                      FlagCase{ID_SHOW_PAGE_1, &CVaroView::m_bDisableShowPage1},
                      FlagCase{ID_SHOW_PAGE_2, &CVaroView::m_bDisableShowPage2},
                      FlagCase{ID_CTX_MANUAL_ENTRY, &CVaroView::m_bDisableCtxManualEntry},
                      FlagCase{ID_CTX_PRODUCT_LIST, &CVaroView::m_bDisableCtxProductList}));

// Each page flag is cleared first. OnCmdMsg with CN_COMMAND dispatches straight to the handler,
// which sets the shown page.
TEST(VaroViewCommands, PageCommandsSetTheShownPage)
{
    auto pView = NewView();
    pView->m_bDisableShowPage2 = 0;
    pView->OnCmdMsg(ID_SHOW_PAGE_2, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pView->m_form.m_nShownPage, 2);
    pView->m_bDisableShowPage1 = 0;
    pView->OnCmdMsg(ID_SHOW_PAGE_1, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pView->m_form.m_nShownPage, 1);
}

// An 800 × 900 screen is mapped anisotropically with window extents of 400 × 450, half the device
// size here, and the viewport origin stays at 0, 0.
TEST(VaroViewCommands, PrepareDCMapsFourHundredByFourHundredFifty)
{
    auto pView = NewView();
    CImageDC dc(AFX_DEVICE_DESC::Screen(800, 900));
    pView->OnPrepareDC(&dc);
    EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
    EXPECT_EQ(dc.GetWindowExt(), CSize(400, 450));
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));
}

}  // namespace
