// Controls with a very long text: a damaged data file can hand any control a megabyte. Each one
// takes it, gives it back whole and draws it in time that grows with its length, not faster.
#include "platform/afx.h"
#include "platform/test/afxtestscript.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>

namespace {

enum {
    IDD_LONG_TEXT = 9800,
    IDC_LINE = 1201,           // single-line edit that stops at its width
    IDC_SCROLLING = 1202,      // single-line edit with ES_AUTOHSCROLL
    IDC_WRAPPED = 1203,        // multi-line, word-wrapping, no auto-scroll (an invoice line's text)
    IDC_NOTES = 1204,          // multi-line that scrolls down (a page of notes)
    IDC_WIDE = 1205,           // multi-line with ES_AUTOHSCROLL: no soft breaks
    IDC_DROPDOWN = 1206,
    IDC_DROPLIST = 1207,
    IDC_ROWS = 1208,           // report list view
    IDC_CAPTION = 1209,        // word-wrapping static text
};

const AFX_DLGITEMTEMPLATE kLongTextItems[] = {
    {AfxControlClass::Edit, IDC_LINE, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 7, 7, 100, 14},
    {AfxControlClass::Edit, IDC_SCROLLING, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 7, 25, 100, 14},
    {AfxControlClass::Edit, IDC_WRAPPED, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, 0, 7, 43, 150, 23},
    {AfxControlClass::Edit, IDC_NOTES, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 0, 7, 70, 150, 60},
    {AfxControlClass::Edit, IDC_WIDE, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL, 0, 7, 134, 150, 23},
    {AfxControlClass::ComboBox, IDC_DROPDOWN, "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN, 0, 170, 7, 60, 80},
    {AfxControlClass::ComboBox, IDC_DROPLIST, "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 170, 25, 60, 80},
    {AfxControlClass::ListView, IDC_ROWS, "", WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, WS_EX_CLIENTEDGE, 170, 43, 120, 60},
    {AfxControlClass::Static, IDC_CAPTION, "", WS_VISIBLE | SS_LEFT, 0, 170, 110, 120, 40},
};

const AFX_DLGTEMPLATE kLongTextTemplate[] = {
    {IDD_LONG_TEXT, "Lange Texte", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 0, 300, 165, 8, 0,
     FALSE, "MS Shell Dlg", kLongTextItems, std::size(kLongTextItems)},
};

// Words of a product text without a line end: every soft break has the rest of the text after it.
CString WordsOf(int nLength)
{
    std::string text;
    text.reserve(size_t(nLength));
    for (int i = 0; int(text.size()) < nLength; ++i)
        text += i % 7 == 0 ? "Hochleistungsöl " : "für ";
    text.resize(size_t(nLength));
    return CString(text.data(), nLength);
}

// A text without a blank, so that no break falls after one.
CString OneWordOf(int nLength)
{
    return CString(std::string(size_t(nLength), 'W').c_str());
}

using TextOfLength = CString (*)(int);

// How each kind of control takes a text and gives it back.
struct LongTextCase {
    const char* name;
    int nID;
    std::function<CString(CWnd&, const CString&)> putAndRead;
};

CString ThroughWindowText(CWnd& ctrl, const CString& text)
{
    ctrl.SetWindowText(text);
    CString back;
    ctrl.GetWindowText(back);
    return back;
}

CString ThroughListItem(CWnd& ctrl, const CString& text)
{
    auto& list = static_cast<CComboBox&>(ctrl);
    list.ResetContent();
    list.AddString(text);
    list.SetCurSel(0);
    CString back;
    list.GetLBText(0, back);
    return back;
}

CString ThroughRow(CWnd& ctrl, const CString& text)
{
    auto& rows = static_cast<CListCtrl&>(ctrl);
    rows.DeleteAllItems();
    rows.InsertItem(0, text);
    return rows.GetItemText(0, 0);
}

class LongText : public ::testing::TestWithParam<LongTextCase> {
protected:
    void SetUp() override { AfxRegisterDialogTemplates(kLongTextTemplate, std::size(kLongTextTemplate)); }

    // Putting the text in, reading it back and drawing the control, in seconds of the processor's
    // time, which other programs on a loaded machine do not stretch as they stretch the clock's;
    // the text read back must be the whole text.
    double SecondsFor(CWnd& ctrl, const CString& text)
    {
        const std::clock_t start = std::clock();
        const CString back = GetParam().putAndRead(ctrl, text);
        AfxWidgetOf(&ctrl)->grab();
        const double dSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
        EXPECT_EQ(back.GetLength(), text.GetLength());
        EXPECT_TRUE(back == text);
        return dSeconds;
    }

    void Run(const std::function<void(CWnd&)>& act)
    {
        CTestScript script;
        CDialog dlg(IDD_LONG_TEXT);
        script.Dialog(IDD_LONG_TEXT, [&](CDialog& d) {
            CWnd* pCtrl = d.GetDlgItem(GetParam().nID);
            ASSERT_NE(pCtrl, nullptr);
            if (GetParam().nID == IDC_ROWS)
                static_cast<CListCtrl*>(pCtrl)->InsertColumn(0, "Eintrag", LVCFMT_LEFT, 100);
            act(*pCtrl);
            d.EndDialog(IDCANCEL);
        });
        dlg.DoModal();
    }
};

TEST_P(LongText, AMegabyteGoesInAndComesBackWholeInSeconds)
{
    Run([this](CWnd& ctrl) {
        // A cost that grew with the square of the length took minutes; the bound leaves room for a
        // sanitizer build on a loaded machine.
        EXPECT_LT(SecondsFor(ctrl, WordsOf(1 << 20)), 30.0);
    });
}

// Eight times the text may take about eight times as long, never sixty-four. The two lengths take
// turns, so that a busy spell of the machine falls on both alike, and the best of each is compared.
TEST_P(LongText, EightTimesTheTextTakesAboutEightTimesAsLong)
{
    Run([this](CWnd& ctrl) {
        for (TextOfLength textOf : {WordsOf, OneWordOf}) {
            const CString shortText = textOf(32 * 1024), longText = textOf(256 * 1024);
            double dShort = 1e9, dLong = 1e9;
            for (int round = 0; round < 3; ++round) {
                dShort = std::min(dShort, SecondsFor(ctrl, shortText));
                dLong = std::min(dLong, SecondsFor(ctrl, longText));
            }
            // Below a tenth of a second the clock measures mostly noise.
            if (dLong > 0.1) {
                EXPECT_LT(dLong / std::max(dShort, 1e-3), 24.0) << "32k: " << dShort << " s, 256k: " << dLong << " s";
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Table, LongText, ::testing::Values(
    LongTextCase{"LineEdit", IDC_LINE, ThroughWindowText},
    LongTextCase{"ScrollingEdit", IDC_SCROLLING, ThroughWindowText},
    LongTextCase{"WrappedEdit", IDC_WRAPPED, ThroughWindowText},
    LongTextCase{"NotesEdit", IDC_NOTES, ThroughWindowText},
    LongTextCase{"WideEdit", IDC_WIDE, ThroughWindowText},
    LongTextCase{"DropDownEdit", IDC_DROPDOWN, ThroughWindowText},
    LongTextCase{"DropDownItem", IDC_DROPDOWN, ThroughListItem},
    LongTextCase{"DropListItem", IDC_DROPLIST, ThroughListItem},
    LongTextCase{"ListViewRow", IDC_ROWS, ThroughRow},
    LongTextCase{"StaticText", IDC_CAPTION, ThroughWindowText}),
    [](const ::testing::TestParamInfo<LongTextCase>& info) { return std::string(info.param.name); });

}  // namespace
