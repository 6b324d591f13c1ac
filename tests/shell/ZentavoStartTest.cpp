/*
 * Checks two things of the application object without starting the program. A message box given no
 * caption carries the application title. The About command shows its caption and thanks line with
 * the update label hidden, and leaves the about box's background brush created.
 */
#include "shell/AboutDlg.h"
#include "shell/Varo.h"
#include "shell/VaroView.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

TEST(ZentavoStart, MessageBoxesWithoutCaptionCarryTheApplicationTitle)
{
    CTestScript script;
    // The answer is queued before the box appears, so AfxMessageBox returns instead of waiting.
    script.MessageBox(IDOK);
    AfxMessageBox("Probe");
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Zentavo - Rechnung Drucken"));
}

TEST(ZentavoStart, AboutBoxShowsItsTexts)
{
    CTestScript script;
    CString strCaption;
    CString strThanks;
    BOOL bUpdateVisible = TRUE;
    // Captures by reference, reads the texts while the dialog is open, then ends it itself.
    script.Dialog(IDD_ABOUTBOX, [&](CDialog& dlg) {
        dlg.GetWindowText(strCaption);
        dlg.GetDlgItem(IDC_THANKS_LINE_1)->GetWindowText(strThanks);
        bUpdateVisible = dlg.GetDlgItem(IDC_UPDATE_LABEL)->IsWindowVisible();
        dlg.EndDialog(IDOK);
    });
    theApp.OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(strCaption, CString("Programm - Info"));
    EXPECT_EQ(strThanks, CString("Vielen Dank für die Verwendung von ZENTAVO. Wir würden uns freuen, wenn Sie unsere"));
    EXPECT_FALSE(bUpdateVisible);
    // The about box's background brush is still set after the dialog has ended.
    EXPECT_NE(g_hbrAboutBackground, nullptr);
}

}  // namespace
