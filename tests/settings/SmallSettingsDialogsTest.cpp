// The copies, logo position and sound dialogs on their own: what their buttons do to the values
// the caller takes back.
#include "settings/DRUCKENKOPIENDLG.h"
#include "settings/LogoDlg.h"
#include "settings/SoundDlg.h"
#include "shell/ProgramStateReset.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/ZentavoResources.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"

#include "DialogText.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace zentavo;

namespace {

// Assumes the ID is a control of the open dialog, because GetDlgItem's result is used without a
// check.
bool Enabled(CDialog& dlg, int nID)
{
    return dlg.GetDlgItem(nID)->IsWindowEnabled() != FALSE;
}

// Resources are registered once for the whole suite, and program state is reset before each test,
// so values set by one test do not reach the next.
class SettingsDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterZentavoResources(); }
    void SetUp() override { ResetProgramState(); }
};

// The presses come first, then the shown count and the button states are checked; nResult is both
// the button clicked to close and the expected DoModal result.
struct CopiesCase {
    const char* pszName;
    int nStored;
    std::vector<int> presses;        // buttons in order
    const char* pszShown;            // the count shown then
    bool bMore, bFewer;              // "+" and "-" enabled then
    std::vector<int> answers;        // message boxes after OK
    INT_PTR nResult;
    int nCopiesAfter;
};

class Copies : public SettingsDialogs, public ::testing::WithParamInterface<CopiesCase> {};

// By the table, the dialog clamps a stored count into 1 to 5 when it opens (7 shows 5, 0 shows 1),
// disables "+" at 5 and "-" at 1, and asks a question on OK at 1, which IDYES accepts.
TEST_P(Copies, StayFromOneToFive)
{
    const CopiesCase& c = GetParam();
    CDRUCKENKOPIENDLG dlg;
    dlg.m_nCopies = c.nStored;
    CTestScript script;
    script.Dialog(IDD_COPIES, [&](CDialog& open) {
        for (int nID : c.presses)
            AfxTestClick(&open, nID);
        EXPECT_EQ(ItemText(open, IDC_COPIES_COUNT), CString(c.pszShown));
        EXPECT_EQ(Enabled(open, IDC_COPIES_MORE), c.bMore);
        EXPECT_EQ(Enabled(open, IDC_COPIES_FEWER), c.bFewer);
        AfxTestClick(&open, int(c.nResult));
    });
    // One scripted answer for each message box the row expects after its closing click.
    for (int nAnswer : c.answers)
        script.MessageBox(nAnswer);
    EXPECT_EQ(dlg.DoModal(), c.nResult);
    EXPECT_EQ(dlg.m_nCopies, c.nCopiesAfter);
}

// cancel_after_plus expects 4 after IDCANCEL, so the press already updated m_nCopies and
// cancelling does not undo it.
INSTANTIATE_TEST_SUITE_P(Table, Copies, ::testing::Values(
    CopiesCase{"four_plus", 4, {IDC_COPIES_MORE}, "5", false, true, {}, IDOK, 5},
    CopiesCase{"five_minus_enables_plus", 4, {IDC_COPIES_MORE, IDC_COPIES_FEWER}, "4", true, true, {}, IDOK, 4},
    CopiesCase{"two_minus_minus", 2, {IDC_COPIES_FEWER, IDC_COPIES_FEWER}, "1", true, false, {IDYES}, IDOK, 1},
    CopiesCase{"cancel_after_plus", 3, {IDC_COPIES_MORE}, "4", true, true, {}, IDCANCEL, 4},
    CopiesCase{"three_at_once", 3, {}, "3", true, true, {}, IDOK, 3},
    CopiesCase{"opened_with_five", 5, {}, "5", false, true, {}, IDOK, 5},
    CopiesCase{"stored_seven_shows_five", 7, {}, "5", false, true, {}, IDOK, 5},
    CopiesCase{"stored_seven_minus", 7, {IDC_COPIES_FEWER}, "4", true, true, {}, IDOK, 4},
    CopiesCase{"stored_zero_shows_one", 0, {}, "1", true, false, {IDYES}, IDOK, 1},
    CopiesCase{"stored_zero_plus", 0, {IDC_COPIES_MORE}, "2", true, true, {}, IDOK, 2}),
    [](const ::testing::TestParamInfo<CopiesCase>& info) { return std::string(info.param.pszName); });

// Answering No to the single-copy question keeps the dialog open at 2, and the second OK closes it
// without asking again, so exactly one box appears.
TEST_F(SettingsDialogs, ASingleCopyIsAskedAboutAndNoGivesTwo)
{
    CDRUCKENKOPIENDLG dlg;
    dlg.m_nCopies = 1;
    CTestScript script;
    CString strAfterNo;
    script.Dialog(IDD_COPIES, [&](CDialog& open) {
        AfxTestClick(&open, IDOK);
        strAfterNo = ItemText(open, IDC_COPIES_COUNT);
        AfxTestClick(&open, IDOK);
    });
    script.MessageBox(IDNO);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(strAfterNo, CString("2"));
    EXPECT_EQ(dlg.m_nCopies, 2);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Kopien drucken..."));
}

struct LogoMoveCase {
    const char* pszName;
    int nX, nY;
    const char* pszStep;
    std::vector<int> presses;
    int nXAfter, nYAfter;
    std::vector<const char*> captions;   // the limit messages on the way
    int nDisabled;                       // the direction button disabled at the end; 0 none
    bool bReset;
};

class LogoPosition : public SettingsDialogs, public ::testing::WithParamInterface<LogoMoveCase> {};

TEST_P(LogoPosition, MovesInStepsUpToItsLimits)
{
    const LogoMoveCase& c = GetParam();
    CLogoDlg dlg;
    dlg.m_strBasePath = "C:\\Users\\Public";
    // Each position field and its Left or Lower twin start equal, and all four must hold the same
    // position afterwards.
    dlg.m_nLogoX = dlg.m_nLogoXLeft = c.nX;
    dlg.m_nLogoY = dlg.m_nLogoYLower = c.nY;
    dlg.m_bResetPosition = true;   // a request left from an earlier showing counts no more
    CTestScript script;
    // This box comes first, so the limit messages are compared from boxes[1] on.
    script.MessageBox(IDOK);   // the missing logo's message
    script.Dialog(IDD_LOGO_POSITION, [&](CDialog& open) {
        // The typed step decides the distance per press; in typed_step_moves_nothing a step of 25
        // moves nothing in any direction.
        open.SetDlgItemText(IDC_LOGO_STEP, c.pszStep);
        for (int nID : c.presses)
            AfxTestClick(&open, nID);
        for (int nID : {IDC_LOGO_UP, IDC_LOGO_DOWN, IDC_LOGO_LEFT, IDC_LOGO_RIGHT})
            EXPECT_EQ(Enabled(open, nID), nID != c.nDisabled) << nID;
        AfxTestClick(&open, IDOK);
    });
    // One OK for each limit message the row expects.
    for (size_t i = 0; i < c.captions.size(); ++i)
        script.MessageBox(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nLogoX, c.nXAfter);
    EXPECT_EQ(dlg.m_nLogoY, c.nYAfter);
    EXPECT_EQ(dlg.m_nLogoXLeft, c.nXAfter);
    EXPECT_EQ(dlg.m_nLogoYLower, c.nYAfter);
    EXPECT_EQ(dlg.m_bResetPosition, c.bReset);
    std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), c.captions.size() + 1);
    for (size_t i = 0; i < c.captions.size(); ++i)
        EXPECT_EQ(boxes[i + 1].strCaption, CString(c.captions[i])) << i;
}

constexpr int U = IDC_LOGO_UP, D = IDC_LOGO_DOWN, L = IDC_LOGO_LEFT, R = IDC_LOGO_RIGHT, Z = IDC_LOGO_RESET;

// Limits traced from the rows: up stops at 510 (470 + 8 × 5), right at 80 (-40 + 6 × 20), down at
// 370 and left at -180. The step that reaches or passes a limit shows its message, and a single
// step may overshoot it (505 + 20 = 525). Reset moves to (-20, 430) and sets m_bResetPosition, and
// a later move clears it again.
INSTANTIATE_TEST_SUITE_P(Table, LogoPosition, ::testing::Values(
    LogoMoveCase{"up_eight_times_reaches_510", -40, 470, "5", {U, U, U, U, U, U, U, U}, -40, 510, {"Logo Verschiebung nach oben..."}, U, false},
    LogoMoveCase{"right_in_steps_of_20", -40, 470, "20", {R, R, R, R, R, R}, 80, 470, {"Logo Verschiebung nach rechts..."}, R, false},
    LogoMoveCase{"right_then_left_enables_again", -40, 470, "20", {R, R, R, R, R, R, L}, 60, 470, {"Logo Verschiebung nach rechts..."}, 0, false},
    LogoMoveCase{"passes_the_limit_by_less_than_a_step", -40, 505, "20", {U}, -40, 525, {"Logo Verschiebung nach oben..."}, U, false},
    LogoMoveCase{"typed_step_moves_nothing", -40, 470, "25", {U, L}, -40, 470, {}, 0, false},
    LogoMoveCase{"down_to_370", -40, 390, "10", {D, D}, -40, 370, {"Logo Verschiebung nach unten..."}, D, false},
    LogoMoveCase{"left_to_minus_180", -170, 470, "10", {L}, -180, 470, {"Logo Verschiebung nach links..."}, L, false},
    LogoMoveCase{"reset", -100, 450, "5", {Z}, -20, 430, {"Grundeinstellung..."}, 0, true},
    LogoMoveCase{"move_after_reset_is_kept", -100, 450, "5", {Z, U}, -20, 435, {"Grundeinstellung..."}, 0, false}),
    [](const ::testing::TestParamInfo<LogoMoveCase>& info) { return std::string(info.param.pszName); });

// A stored position already beyond the up and right limits disables those buttons as soon as the
// dialog opens; one press down enables up again.
TEST_F(SettingsDialogs, AStoredPositionBeyondALimitDisablesThatDirection)
{
    CLogoDlg dlg;
    dlg.m_strBasePath = "C:\\Users\\Public";
    dlg.m_nLogoX = dlg.m_nLogoXLeft = 85;
    dlg.m_nLogoY = dlg.m_nLogoYLower = 525;
    CTestScript script;
    script.MessageBox(IDOK);
    script.Dialog(IDD_LOGO_POSITION, [&](CDialog& open) {
        EXPECT_FALSE(Enabled(open, IDC_LOGO_UP));
        EXPECT_FALSE(Enabled(open, IDC_LOGO_RIGHT));
        EXPECT_TRUE(Enabled(open, IDC_LOGO_DOWN));
        AfxTestClick(&open, IDC_LOGO_DOWN);
        EXPECT_TRUE(Enabled(open, IDC_LOGO_UP));
        AfxTestClick(&open, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// choose acts on the open dialog before nButton closes it.
struct SoundCase {
    const char* pszName;
    std::function<void(CDialog&)> choose;
    int nButton;
    const char* pszAfter;
};

class Sound : public SettingsDialogs, public ::testing::WithParamInterface<SoundCase> {};

// OK hands back the combo's text, whether it was picked from the list or typed, while Cancel
// leaves the "Ein" the caller set.
TEST_P(Sound, HandsTheComboTextBack)
{
    const SoundCase& c = GetParam();
    CSoundDlg dlg;
    dlg.m_strSound = "Ein";
    CTestScript script;
    script.Dialog(IDD_SOUND, [&](CDialog& open) {
        c.choose(open);
        AfxTestClick(&open, c.nButton);
    });
    EXPECT_EQ(dlg.DoModal(), c.nButton);
    EXPECT_EQ(dlg.m_strSound, CString(c.pszAfter));
}

INSTANTIATE_TEST_SUITE_P(Table, Sound, ::testing::Values(
    // The sorted list holds "Aus" first.
    SoundCase{"aus_from_the_list", [](CDialog& d) { AfxTestSelectComboItem(&d, IDC_SOUND_CHOICE, 0); }, IDOK, "Aus"},
    SoundCase{"typed_text", [](CDialog& d) { d.SetDlgItemText(IDC_SOUND_CHOICE, "Leise"); }, IDOK, "Leise"},
    SoundCase{"cancelled", [](CDialog& d) { AfxTestSelectComboItem(&d, IDC_SOUND_CHOICE, 0); }, IDCANCEL, "Ein"}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.pszName); });

}  // namespace
