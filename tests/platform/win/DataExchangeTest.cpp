// The integer exchange of UpdateData(TRUE): numbers as Win32 holds them, the framework's
// message for anything else.
#include "platform/afx.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

namespace {

// The template ID and the three edit IDs. The template is registered in the test, so that
// CNumbersDlg's IDD_NUMBERS is found.
enum : UINT {
    IDD_NUMBERS = 9500,
    IDC_NUMBER_INT = 1501,
    IDC_NUMBER_UINT = 1502,
    IDC_NUMBER_LONG = 1503,
};

// One edit for each integer type, plus OK and Cancel, which end the dialog.
const AFX_DLGITEMTEMPLATE kExchangeItems[] = {
    {AfxControlClass::Edit, IDC_NUMBER_INT, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 7, 7, 100, 14},
    {AfxControlClass::Edit, IDC_NUMBER_UINT, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 7, 25, 100, 14},
    {AfxControlClass::Edit, IDC_NUMBER_LONG, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 7, 43, 100, 14},
    {AfxControlClass::Button, IDOK, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 7, 61, 50, 14},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", WS_VISIBLE | WS_TABSTOP, 0, 60, 61, 50, 14},
};

const AFX_DLGTEMPLATE kExchangeTemplate[] = {
    {IDD_NUMBERS, "Zahlen", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 120, 80, 8, 0, FALSE, "MS Shell Dlg",
     kExchangeItems, std::size(kExchangeItems)},
};

class CNumbersDlg : public CDialog {
public:
    // The members start at distinct values 1, 2 and 3, so a refused entry can be seen to leave its
    // member as it was.
    CNumbersDlg() : CDialog(IDD_NUMBERS) {}
    int m_nInt = 1;
    UINT m_nUInt = 2;
    long m_nLong = 3;

    // Each DDX_Text is matched by the type of its member, and the table below shows each type
    // taking its own range and refusal message.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NUMBER_INT, m_nInt);
        DDX_Text(pDX, IDC_NUMBER_UINT, m_nUInt);
        DDX_Text(pDX, IDC_NUMBER_LONG, m_nLong);
    }
};

struct NumberCase {
    const char* name;
    int nID;
    const char* pszText;
    const char* pszRefusal;   // null: taken
    long long nValue;         // the member afterwards
};

// gtest calls PrintTo to show a parameter in its messages; printing only the name keeps the raw
// pointers out.
void PrintTo(const NumberCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

// Widens the member that the case's control feeds to long long, so one expectation covers int,
// UINT and long. Any ID other than the first two reads m_nLong.
long long MemberOf(const CNumbersDlg& d, int nID)
{
    return nID == IDC_NUMBER_INT ? d.m_nInt : nID == IDC_NUMBER_UINT ? (long long)d.m_nUInt : (long long)d.m_nLong;
}

class IntegerExchange : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IntegerExchange, KeepsWin32Sizes)
{
    // Registration sits in the test body because this fixture has no SetUp.
    AfxRegisterDialogTemplates(kExchangeTemplate, std::size(kExchangeTemplate));
    const NumberCase& c = GetParam();
    CTestScript script;
    CNumbersDlg dlg;
    // Taken before DoModal: a refused case must find this value unchanged afterwards.
    const long long nBefore = MemberOf(dlg, c.nID);
    script.Dialog(IDD_NUMBERS, [&](CDialog& d) {
        // Emptied first, because the edit starts out holding the member's value and typed text
        // would be added to it.
        d.SetDlgItemText(c.nID, "");
        AfxTestType(&d, c.nID, c.pszText);
        // The refusal box is modal, so its answer is queued before the click that raises it.
        if (c.pszRefusal)
            script.MessageBox(IDOK);
        AfxTestClick(&d, IDOK);
        // A refusal keeps the dialog open, so Cancel ends it, and DoModal returns IDCANCEL.
        if (d.ContinueModal())
            AfxTestClick(&d, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), c.pszRefusal ? IDCANCEL : IDOK);
    // On refusal the member keeps its starting value, and the row's nValue of 0 is not used.
    EXPECT_EQ(MemberOf(dlg, c.nID), c.pszRefusal ? nBefore : c.nValue);
    const auto boxes = script.MessageBoxes();
    // ASSERT stops the test before boxes[0] is read when no box came.
    ASSERT_EQ(boxes.size(), c.pszRefusal ? 1u : 0u);
    if (c.pszRefusal) {
        EXPECT_EQ(boxes[0].strText, c.pszRefusal);
    }
}

// The framework's refusal texts, compared letter for letter with the box's text.
const char kNoInteger[] = "Geben Sie eine ganze Zahl ein.";
const char kNoPositiveInteger[] = "Geben Sie eine positive ganze Zahl ein.";

// Each type is checked on both sides of its edge: for int, 2147483647 is taken and 2147483648
// refused. A long is held to 32 bits, so 99999999999 is refused. Spaces around a number are
// accepted.
INSTANTIATE_TEST_SUITE_P(Table, IntegerExchange, ::testing::Values(
    NumberCase{"IntLargest", IDC_NUMBER_INT, "2147483647", nullptr, 2147483647LL},
    NumberCase{"IntSmallest", IDC_NUMBER_INT, "-2147483648", nullptr, -2147483648LL},
    NumberCase{"IntOneTooLarge", IDC_NUMBER_INT, "2147483648", kNoInteger, 0},
    NumberCase{"IntOneTooSmall", IDC_NUMBER_INT, "-2147483649", kNoInteger, 0},
    NumberCase{"IntNoNumber", IDC_NUMBER_INT, "zw\xF6lf", kNoInteger, 0},
    NumberCase{"UnsignedLargest", IDC_NUMBER_UINT, "4294967295", nullptr, 4294967295LL},
    NumberCase{"UnsignedOneTooLarge", IDC_NUMBER_UINT, "4294967296", kNoPositiveInteger, 0},
    NumberCase{"UnsignedNegative", IDC_NUMBER_UINT, "-1", kNoPositiveInteger, 0},
    NumberCase{"LongAsWindowsLong", IDC_NUMBER_LONG, " 2147483647 ", nullptr, 2147483647LL},
    NumberCase{"LongBeyondWindowsLong", IDC_NUMBER_LONG, "99999999999", kNoInteger, 0},
    NumberCase{"LongBeyondSixtyFourBits", IDC_NUMBER_LONG, "99999999999999999999", kNoInteger, 0}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

} // namespace
