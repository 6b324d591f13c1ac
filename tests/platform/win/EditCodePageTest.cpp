// Edits hold only what Windows-1252 can hold: whatever way text comes in, the control shows at
// once what the program will read from it.
#include "DialogTestSupport.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

namespace {

enum class Input { Typed, Pasted, InputMethod };

struct EditCase {
    const char* name;
    int nID;
    Input input;
};

void PrintTo(const EditCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

// Two Polish letters, an emoji and a Cyrillic letter (short enough for the narrow combo box):
// a base letter where there is one, "?" for the rest, and "ó" as it is.
const char16_t kEntered[] = u"\u0141\u00F3\U0001F600\u0416";
const CString kHeld("L\xF3??");

// The text a single-line edit or a combo box's edit part shows; multi-line edits draw their
// stored text itself.
QString ShownText(CWnd* pCtrl)
{
    QWidget* pWidget = AfxWidgetOf(pCtrl);
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
        return pCombo->lineEdit()->text();
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        return pEdit->text();
    CString text;
    pCtrl->GetWindowText(text);
    return AfxToQString(text);
}

class EditCodePage : public ::testing::TestWithParam<EditCase> {
protected:
    void SetUp() override { RegisterProbeTemplate(); }
    CTestScript script;
    CProbeDlg dlg;
};

TEST_P(EditCodePage, ShowsAndHoldsTheBestFitAtOnce)
{
    const EditCase& c = GetParam();
    CString held;
    QString shown;
    script.Dialog(IDD_PROBE, [&](CDialog& d) {
        d.SetDlgItemText(c.nID, "");   // the combo box starts with the first unit
        switch (c.input) {
        case Input::Typed: AfxTestType(&d, c.nID, kEntered); break;
        case Input::Pasted: AfxTestPaste(&d, c.nID, kEntered); break;
        case Input::InputMethod: AfxTestCommitInputMethod(&d, c.nID, kEntered); break;
        }
        d.GetDlgItemText(c.nID, held);
        shown = ShownText(d.GetDlgItem(c.nID));
        AfxTestClick(&d, IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(held, kHeld);
    EXPECT_EQ(shown.toStdU16String(), AfxToQString(kHeld).toStdU16String()) << "what the edit shows";
    const CString& member = c.nID == IDC_NAME ? dlg.m_strName : c.nID == IDC_NOTE ? dlg.m_strNote : dlg.m_strUnit;
    EXPECT_EQ(member, kHeld);
}

INSTANTIATE_TEST_SUITE_P(Table, EditCodePage, ::testing::Values(
    EditCase{"SingleLineTyped", IDC_NAME, Input::Typed},
    EditCase{"SingleLinePasted", IDC_NAME, Input::Pasted},
    EditCase{"SingleLineInputMethod", IDC_NAME, Input::InputMethod},
    EditCase{"MultiLineTyped", IDC_NOTE, Input::Typed},
    EditCase{"MultiLinePasted", IDC_NOTE, Input::Pasted},
    EditCase{"MultiLineInputMethod", IDC_NOTE, Input::InputMethod},
    EditCase{"ComboEditTyped", IDC_UNIT, Input::Typed},
    EditCase{"ComboEditPasted", IDC_UNIT, Input::Pasted},
    EditCase{"ComboEditInputMethod", IDC_UNIT, Input::InputMethod}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

} // namespace
