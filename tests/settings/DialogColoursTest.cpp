// The coloured dialogs as they answer WM_CTLCOLOR: the brush they hand back for the dialog and
// for each of its controls, and the text background and text colour they set.
#include "entry/DatumDlg.h"
#include "records/MahnungDlg.h"
#include "records/ZahlungsverkehrDlg.h"
#include "settings/NotizenDlg.h"
#include "settings/RechnungsnummerDlg.h"
#include "settings/RechnungsnummerPlus.h"
#include "shell/ProgrammUpdateDlg.h"
#include "shell/WillkommenDlg.h"
#include "suite/SuiteFiles.h"
#include "resources/zentavo/ZentavoResources.h"
#include "resources/zentavo/resource.h"

#include "platform/core/afxclock.h"
#include "platform/test/afxtestscript.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zentavo;

namespace {

// The device context's colours before the question; an answer that sets none leaves these.
constexpr COLORREF kTextBefore = RGB(1, 2, 3);
// Both before-colours differ from every colour a dialog sets here, so an answer that leaves one
// unchanged can be told apart.
constexpr COLORREF kBackBefore = RGB(4, 5, 6);
// Stands for the framework's own brush, the answer for a control the dialog does not colour.
constexpr COLORREF kFrameworkBrush = 0xFFFFFFFF;
// Stands for the dialog itself in place of a control id.
constexpr int kDialogItself = 0;

// The sky blue that most dialogs use for their own background.
constexpr COLORREF kSky = RGB(0, 180, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// One WM_CTLCOLOR question: the control (or kDialogItself), the CTLCOLOR type it asks as, the
// expected brush colour (or kFrameworkBrush), and the text background and text colour expected
// afterwards.
struct Ask {
    int nID;
    UINT nCtlType;
    COLORREF crBrush;
    COLORREF crBack;
    COLORREF crText;
};

using DialogAct = std::function<void(CDialog&)>;

// One dialog with its questions; pszName names the test instance.
struct ColoursCase {
    const char* pszName;
    std::function<void(const DialogAct&)> run;   // opens the dialog and hands it to the act
    std::vector<Ask> asks;
};

// Constructs the dialog, lets the script hand the opened window to act, then ends it with IDCANCEL
// so DoModal returns.
template <class Dialog>
void RunDialog(UINT nIDD, const DialogAct& act)
{
    Dialog dlg;
    CTestScript script;
    script.Dialog(nIDD, [&](CDialog& open) {
        act(open);
        open.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

// GetObject must fill the whole LOGBRUSH; a handle that is not a brush fails this expectation
// before its colour is compared.
COLORREF BrushColour(HBRUSH hbr)
{
    LOGBRUSH brush{};
    EXPECT_EQ(::GetObject(hbr, sizeof(brush), &brush), int(sizeof(brush)));
    return brush.lbColor;
}

// The resources are registered once for the suite, before any dialog is created.
class DialogColours : public ::testing::TestWithParam<ColoursCase> {
protected:
    static void SetUpTestSuite() { RegisterZentavoResources(); }
    // No timer of a dialog runs out while the test asks.
    void SetUp() override { AfxUseManualClock(1781000000); }
    // Puts back the real clock so later tests do not run on the manual one.
    void TearDown() override { AfxUseRealClock(); }
};

TEST_P(DialogColours, AnswerEachControl)
{
    // If the dialog never opened, act would never run and no expectation would fail, so this flag
    // is checked afterwards.
    bool bOpened = false;
    GetParam().run([&](CDialog& dlg) {
        bOpened = true;
        for (const Ask& ask : GetParam().asks) {
            CWnd* pWnd = ask.nID == kDialogItself ? &dlg : dlg.GetDlgItem(ask.nID);
            // ASSERT_NE only leaves the lambda, so the remaining questions for this dialog are
            // skipped.
            ASSERT_NE(pWnd, nullptr) << ask.nID;
            // A new device context for each question, so colours set by one answer cannot carry
            // over to the next.
            CImageDC dc(AFX_DEVICE_DESC::Screen(4, 4));
            dc.SetTextColor(kTextBefore);
            dc.SetBkColor(kBackBefore);
            // The control, the device context and the type, passed to the dialog through lParam.
            AFX_CTLCOLOR ctl{pWnd, &dc, ask.nCtlType};
            const auto hbr = reinterpret_cast<HBRUSH>(dlg.SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl)));
            // A control the dialog does not colour must get exactly the handle from the base
            // CWnd::OnCtlColor, called without the virtual dispatch.
            if (ask.crBrush == kFrameworkBrush)
                EXPECT_EQ(hbr, pWnd->CWnd::OnCtlColor(&dc, pWnd, ask.nCtlType)) << ask.nID;
            else
                EXPECT_EQ(BrushColour(hbr), ask.crBrush) << ask.nID;
            // Both colours are read back from the context the dialog was given.
            EXPECT_EQ(dc.GetBkColor(), ask.crBack) << ask.nID;
            EXPECT_EQ(dc.GetTextColor(), ask.crText) << ask.nID;
        }
    });
    EXPECT_TRUE(bOpened);
}

// In the calendar case IDC_CALENDAR_EDIT and IDC_CALENDAR_MONTH are each asked twice with
// different types: the answer depends on the type as well as the id.
const ColoursCase kCases[] = {
    {"welcome_box",
     [](const DialogAct& act) { RunDialog<CWillkommenDlg>(IDD_WELCOME, act); },
     {
         {kDialogItself, CTLCOLOR_DLG, kSky, kSky, kTextBefore},
         {IDC_STATIC, CTLCOLOR_STATIC, kSky, kSky, RGB(255, 255, 197)},
         {IDC_WELCOME_VERSION, CTLCOLOR_STATIC, kSky, kSky, RGB(255, 255, 197)},
         {IDC_WELCOME_FRAME, CTLCOLOR_STATIC, kSky, kSky, RGB(255, 255, 197)},
         {IDOK, CTLCOLOR_BTN, kSky, kSky, kBlack},
         {IDCANCEL, CTLCOLOR_BTN, kSky, kSky, kBlack},
         {IDC_WELCOME_EDIT, CTLCOLOR_EDIT, kSky, kSky, kBlack},
         {IDC_WELCOME_PICTURE, CTLCOLOR_STATIC, kSky, kSky, kBlack},
         {IDC_WELCOME_SEARCH_TEXT, CTLCOLOR_STATIC, kSky, kSky, RGB(0, 0, 197)},
         {IDC_WELCOME_SEARCH_BITMAP, CTLCOLOR_STATIC, kFrameworkBrush, kBackBefore, kTextBefore},
     }},
    {"update_notice",
     [](const DialogAct& act) { RunDialog<CProgrammUpdateDlg>(IDD_PROGRAM_UPDATE, act); },
     {
         {kDialogItself, CTLCOLOR_DLG, RGB(166, 255, 255), RGB(166, 255, 255), kTextBefore},
         {IDC_STATIC, CTLCOLOR_STATIC, RGB(166, 255, 255), RGB(166, 255, 255), RGB(0, 0, 255)},
         {IDC_OPEN_UPDATE_PAGE, CTLCOLOR_BTN, RGB(166, 255, 255), RGB(166, 255, 255), kBlack},
         {IDOK, CTLCOLOR_BTN, RGB(166, 255, 255), RGB(166, 255, 255), kBlack},
         {IDCANCEL, CTLCOLOR_BTN, RGB(166, 255, 255), RGB(166, 255, 255), kBlack},
     }},
    {"invoice_number",
     [](const DialogAct& act) { RunDialog<CRechnungsnummerDlg>(IDD_INVOICE_NUMBER, act); },
     {
         {kDialogItself, CTLCOLOR_DLG, kSky, kSky, kTextBefore},
         {IDC_STATIC, CTLCOLOR_STATIC, kSky, kSky, kBlack},
         {IDC_NUMBER_STATIC, CTLCOLOR_STATIC, kSky, kSky, kBlack},
         {IDC_LAST_NUMBER, CTLCOLOR_STATIC, kWhite, kWhite, kBlack},
         {IDC_NEXT_NUMBER, CTLCOLOR_STATIC, kWhite, kWhite, kBlack},
         {IDC_BASE_NUMBER, CTLCOLOR_EDIT, kWhite, kWhite, kBlack},
         {IDC_LAST_NUMBER_2, CTLCOLOR_STATIC, kWhite, kWhite, kBlack},
         {IDC_NEXT_NUMBER_2, CTLCOLOR_STATIC, kWhite, kWhite, kBlack},
         {IDOK, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
         {IDCANCEL, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
         {IDC_SPIN_LAST_NUMBER_2, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
         {IDC_SPIN_NEXT_NUMBER_2, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
         {IDC_NUMBER_BUTTON_1, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
         {IDC_RAISE_LAST_NUMBER, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
         {IDC_LOWER_LAST_NUMBER, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
         {IDC_RAISE_LAST_NUMBER_2, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
         {IDC_LOWER_LAST_NUMBER_2, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
         {IDC_USE_BASE_NUMBER, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
     }},
    // The dialog's text background is a deeper blue than its brush; the labels match the brush.
    {"new_invoice_notice",
     [](const DialogAct& act) { RunDialog<CRechnungsnummerPlus>(IDD_NEW_INVOICE_NOTICE, act); },
     {
         {kDialogItself, CTLCOLOR_DLG, RGB(117, 210, 255), RGB(0, 97, 255), kTextBefore},
         {IDC_STATIC, CTLCOLOR_STATIC, RGB(117, 210, 255), RGB(117, 210, 255), kBlack},
         {IDOK, CTLCOLOR_BTN, kWhite, RGB(0, 97, 255), kBlack},
         {IDCANCEL, CTLCOLOR_BTN, kWhite, RGB(0, 97, 255), kBlack},
     }},
    // Statics of any id get black text; the month calendar keeps its own colours otherwise.
    {"calendar",
     [](const DialogAct& act) { RunDialog<CDatumDlg>(IDD_CALENDAR, act); },
     {
         {kDialogItself, CTLCOLOR_DLG, kSky, kSky, kTextBefore},
         {IDOK, CTLCOLOR_BTN, kSky, kSky, kTextBefore},
         {IDCANCEL, CTLCOLOR_BTN, kSky, kSky, kTextBefore},
         {IDC_CALENDAR_PICKER_1, CTLCOLOR_EDIT, kSky, kSky, kTextBefore},
         {IDC_CALENDAR_PICKER_2, CTLCOLOR_EDIT, kSky, kSky, kTextBefore},
         {IDC_CALENDAR_EDIT, CTLCOLOR_EDIT, kSky, kSky, kTextBefore},
         {IDC_CALENDAR_EDIT, CTLCOLOR_STATIC, kSky, kSky, kBlack},
         {IDC_CALENDAR_MONTH, CTLCOLOR_STATIC, kSky, kSky, kBlack},
         {IDC_CALENDAR_MONTH, CTLCOLOR_EDIT, kFrameworkBrush, kBackBefore, kTextBefore},
     }},
    // The lists load before the dialog shows: on a fresh drive root each is missing, once.
    {"invoice_manager",
     [](const DialogAct& act) {
         CZahlungsverkehrDlg dlg;
         // The lists are loaded from kSuiteBasePath.
         dlg.m_strBasePath = kSuiteBasePath;
         CTestScript script;
         // One IDOK answer for each of the kLists boxes, queued before the dialog entry because
         // they appear before the dialog shows.
         for (int i = 0; i < CZahlungsverkehrDlg::kLists; ++i)
             script.MessageBox(IDOK);
         script.Dialog(IDD_INVOICE_MANAGER, [&](CDialog& open) {
             act(open);
             open.EndDialog(IDCANCEL);
         });
         dlg.DoModal();
     },
     {
         {kDialogItself, CTLCOLOR_DLG, kSky, kSky, kTextBefore},
         {IDOK, CTLCOLOR_BTN, kSky, kSky, kBlack},
         {IDC_BACK_TO_INVOICE_PAGE, CTLCOLOR_BTN, kSky, kSky, kBlack},
         {IDC_MOVE_TO_LAST_DUNNING, CTLCOLOR_BTN, kSky, kSky, kBlack},
         {IDC_DELETE_ALL_INVOICES, CTLCOLOR_BTN, kSky, kSky, kBlack},
         {IDC_LIST_PAID, CTLCOLOR_STATIC, kSky, kSky, kBlack},
         {IDCANCEL, CTLCOLOR_BTN, kFrameworkBrush, kBackBefore, kTextBefore},
     }},
    // The read-only title field asks as a static and stays sky blue like the dialog; the note is
    // pale yellow, the caption fields white, the buttons on the white brush.
    {"notes",
     [](const DialogAct& act) {
         // Three empty note files and three caption files holding "Notiz", written before the
         // dialog reads them.
         for (int i = 1; i <= 3; ++i) {
             Put(InData("Notiz" + std::to_string(i) + ".dat"), "");
             Put(InData("ButtonNotiz" + std::to_string(i) + ".dat"), "Notiz");
         }
         CNotizenDlg dlg;
         dlg.m_strBasePath = kSuiteBasePath;
         CTestScript script;
         script.Dialog(IDD_NOTES, [&](CDialog& open) {
             act(open);
             open.EndDialog(IDCANCEL);
         });
         dlg.DoModal();
     },
     {
         {kDialogItself, CTLCOLOR_DLG, kSky, kSky, kBlack},
         {IDC_NOTES_TITLE, CTLCOLOR_STATIC, kSky, kSky, kBlack},
         {IDC_NOTES_TEXT, CTLCOLOR_EDIT, RGB(255, 255, 208), RGB(255, 255, 208), kBlack},
         {IDC_NOTES_CAPTION_1, CTLCOLOR_EDIT, kWhite, kWhite, kBlack},
         {IDC_NOTES_PAGE_2, CTLCOLOR_BTN, kWhite, kSky, kBlack},
         {IDOK, CTLCOLOR_BTN, kWhite, kSky, kBlack},
     }},
    // Labels on the blue, the fields and buttons white; the read-only total asks as a static.
    {"reminder",
     [](const DialogAct& act) { RunDialog<CMahnungDlg>(IDD_REMINDER, act); },
     {
         {kDialogItself, CTLCOLOR_DLG, kSky, kSky, kBlack},
         {IDC_STATIC, CTLCOLOR_STATIC, kSky, kSky, kBlack},
         {IDC_REMINDER_NAME, CTLCOLOR_EDIT, kWhite, kWhite, kBlack},
         {IDC_REMINDER_OPEN_AMOUNT, CTLCOLOR_EDIT, kWhite, kWhite, kBlack},
         {IDC_REMINDER_TOTAL, CTLCOLOR_STATIC, kWhite, kWhite, kBlack},
         {IDC_REMINDER_DUE_DATE, CTLCOLOR_EDIT, kWhite, kWhite, kBlack},
         {IDOK, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
         {IDCANCEL, CTLCOLOR_BTN, kWhite, kWhite, kBlack},
     }},
};

// Instances are named from pszName.
INSTANTIATE_TEST_SUITE_P(Table, DialogColours, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ColoursCase>& info) { return std::string(info.param.pszName); });

}  // namespace
