// The invoice-number dialog on its own: stepping the last number, the base number and its checks,
// and the notice that closes itself.
#include "settings/RechnungsnummerDlg.h"
#include "settings/RechnungsnummerPlus.h"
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

// A point of the dialog where no control lies.
void MoveOverDialog(CDialog& dlg)
{
    // (5, 300) is a point in the dialog's client area where no control lies.
    AfxTestMouseMove(&dlg, CPoint(5, 300));
}

// One run of the dialog: its starting values, the act run while it is open, the answers to its
// message boxes, then the expected result, numbers and box captions.
struct NumberCase {
    const char* pszName;
    long nLast;
    long nBase;
    const char* pszNewInvoiceAllowed;
    // Cases that close the dialog themselves do so by clicking OK or Cancel.
    std::function<void(CDialog&)> act;      // ends the dialog itself unless it closed already
    std::vector<int> answers;               // the message boxes on the way, in order
    INT_PTR nResult;
    // pszNewInvoiceAllowed holds "Ja" or "Nein"; "Nein" makes the dialog close as soon as a base
    // is taken, which is why that case has no OK click.
    long nLastAfter;
    long nNextAfter;
    long nBaseAfter;
    std::vector<const char*> captions;      // of the message boxes seen
};

class InvoiceNumberDialog : public ::testing::TestWithParam<NumberCase> {
protected:
    static void SetUpTestSuite() { RegisterZentavoResources(); }
};

TEST_P(InvoiceNumberDialog, FollowsTheButtons)
{
    const NumberCase& c = GetParam();
    CRechnungsnummerDlg dlg;
    dlg.m_nLastNumber = c.nLast;
    // The next number always starts one above the last.
    dlg.m_nNextNumber = c.nLast + 1;
    dlg.m_nBaseNumber = c.nBase;
    dlg.m_strNewInvoiceAllowed = c.pszNewInvoiceAllowed;
    CTestScript script;
    script.Dialog(IDD_INVOICE_NUMBER, [&](CDialog& open) {
        // In every case the base button is disabled when the dialog opens.
        EXPECT_FALSE(open.GetDlgItem(IDC_USE_BASE_NUMBER)->IsWindowEnabled());
        c.act(open);
    });
    // The answers are used in order, one per message box.
    for (int nAnswer : c.answers)
        script.MessageBox(nAnswer);
    EXPECT_EQ(dlg.DoModal(), c.nResult);
    EXPECT_EQ(dlg.m_nLastNumber, c.nLastAfter);
    EXPECT_EQ(dlg.m_nNextNumber, c.nNextAfter);
    EXPECT_EQ(dlg.m_nBaseNumber, c.nBaseAfter);
    // The captions show which checks fired and in what order.
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), c.captions.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].strCaption, CString(c.captions[i])) << i;
}

void Ok(CDialog& dlg)
{
    AfxTestClick(&dlg, IDOK);
}

// For example, base_confirmed types 500 and answers yes: the last number becomes 499 and the next
// becomes 500. A typed 0, a negative number or 2147483647 leaves the base at 1 when refused by the
// button.
INSTANTIATE_TEST_SUITE_P(Table, InvoiceNumberDialog, ::testing::Values(
    NumberCase{"minus_stops_at_one", 1, 0, "Ja", [](CDialog& d) { AfxTestClick(&d, IDC_LOWER_LAST_NUMBER); Ok(d); }, {}, IDOK, 1, 2, 0, {}},
    NumberCase{"plus_leaves_next_until_the_pointer_moves", 41, 0, "Ja",
               [](CDialog& d) {
                   // Right after plus, the next number still shows 42; it only becomes 43 once the
                   // pointer moves over the dialog.
                   AfxTestClick(&d, IDC_RAISE_LAST_NUMBER);
                   CString strNext;
                   d.GetDlgItemText(IDC_NEXT_NUMBER, strNext);
                   EXPECT_EQ(strNext, CString("42"));
                   MoveOverDialog(d);
                   d.GetDlgItemText(IDC_NEXT_NUMBER, strNext);
                   EXPECT_EQ(strNext, CString("43"));
                   Ok(d);
               },
               {}, IDOK, 42, 43, 0, {}},
    NumberCase{"base_confirmed", 41, 0, "Ja", [](CDialog& d) { Retype(d, IDC_BASE_NUMBER, "500"); AfxTestClick(&d, IDC_USE_BASE_NUMBER); Ok(d); },
               {IDYES}, IDOK, 499, 500, 500, {"Basis - Rechnungsnummer"}},
    NumberCase{"base_declined", 41, 0, "Ja", [](CDialog& d) { Retype(d, IDC_BASE_NUMBER, "500"); AfxTestClick(&d, IDC_USE_BASE_NUMBER); Ok(d); },
               {IDNO}, IDOK, 41, 42, 500, {"Basis - Rechnungsnummer"}},
    NumberCase{"typed_zero_is_refused_at_once_and_by_the_button", 41, 7, "Ja",
               [](CDialog& d) { Retype(d, IDC_BASE_NUMBER, "0"); AfxTestClick(&d, IDC_USE_BASE_NUMBER); AfxTestClick(&d, IDCANCEL); },
               {IDOK, IDOK}, IDCANCEL, 41, 42, 1, {"Falscher Wert...", "Ungültige Eingabe..."}},
    NumberCase{"typed_five_shows_nothing", 41, 9, "Ja", [](CDialog& d) { Retype(d, IDC_BASE_NUMBER, "5"); Ok(d); }, {}, IDOK, 41, 42, 5, {}},
    NumberCase{"negative_base_refused", 41, 0, "Ja", [](CDialog& d) { Retype(d, IDC_BASE_NUMBER, "-5"); AfxTestClick(&d, IDC_USE_BASE_NUMBER); Ok(d); },
               {IDOK}, IDOK, 41, 42, 1, {"Ungültige Eingabe..."}},
    NumberCase{"base_beyond_32_bits_refused", 41, 0, "Ja",
               [](CDialog& d) { Retype(d, IDC_BASE_NUMBER, "2147483647"); AfxTestClick(&d, IDC_USE_BASE_NUMBER); Ok(d); },
               {IDOK}, IDOK, 41, 42, 1, {"Ungültige Eingabe..."}},
    NumberCase{"largest_base_taken", 41, 0, "Ja",
               [](CDialog& d) { Retype(d, IDC_BASE_NUMBER, "2147483646"); AfxTestClick(&d, IDC_USE_BASE_NUMBER); Ok(d); },
               {IDYES}, IDOK, 2147483645, 2147483646, 2147483646, {"Basis - Rechnungsnummer"}},
    NumberCase{"plus_stops_where_the_next_number_is_the_highest", 2147483645, 0, "Ja",
               [](CDialog& d) { AfxTestClick(&d, IDC_RAISE_LAST_NUMBER); MoveOverDialog(d); Ok(d); },
               {IDOK}, IDOK, 2147483645, 2147483646, 0, {"Rechnungsnummer ändern"}},
    NumberCase{"plus_reaches_the_highest_next_number", 2147483644, 0, "Ja",
               [](CDialog& d) { AfxTestClick(&d, IDC_RAISE_LAST_NUMBER); MoveOverDialog(d); Ok(d); },
               {}, IDOK, 2147483645, 2147483646, 0, {}},
    // Beyond 32 bits the data exchange itself refuses, with the framework's box.
    NumberCase{"ok_refuses_a_base_beyond_the_numbers_and_stays_open", 41, 0, "Ja",
               [](CDialog& d) {
                   // 99999999999 does not fit in 32 bits, so the data exchange refuses it and the
                   // dialog stays open for the second try.
                   Retype(d, IDC_BASE_NUMBER, "99999999999");
                   Ok(d);
                   EXPECT_TRUE(d.IsWindowVisible());
                   Retype(d, IDC_BASE_NUMBER, "2147483646");
                   Ok(d);
               },
               {IDOK}, IDOK, 41, 42, 2147483646, {"Zentavo - Rechnung Drucken"}},
    NumberCase{"ok_refuses_the_first_number_past_the_highest", 41, 0, "Ja",
               [](CDialog& d) { Retype(d, IDC_BASE_NUMBER, "2147483647"); Ok(d); AfxTestClick(&d, IDCANCEL); },
               {IDOK}, IDCANCEL, 41, 42, 2147483647, {"Ungültige Eingabe..."}},
    NumberCase{"ok_refuses_a_negative_base", 41, 0, "Ja", [](CDialog& d) { Retype(d, IDC_BASE_NUMBER, "-5"); Ok(d); AfxTestClick(&d, IDCANCEL); },
               {IDOK}, IDCANCEL, 41, 42, -5, {"Ungültige Eingabe..."}},
    NumberCase{"ok_takes_a_typed_zero_as_no_base", 41, 7, "Ja", [](CDialog& d) { Retype(d, IDC_BASE_NUMBER, "0"); Ok(d); },
               {IDOK}, IDOK, 41, 42, 0, {"Falscher Wert..."}},
    NumberCase{"unprinted_new_invoice_closes_as_ok", 41, 0, "Nein",
               [](CDialog& d) { AfxTestClick(&d, IDC_RAISE_LAST_NUMBER); Retype(d, IDC_BASE_NUMBER, "300"); AfxTestClick(&d, IDC_USE_BASE_NUMBER); },
               {IDOK}, IDOK, 42, 42, 300, {"Neue Rechnung anlegen"}}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.pszName); });

// With the manual clock, 1000 units give ten ticks and leave the notice open; 100 more give the
// eleventh tick, which closes it with IDOK.
TEST(NewInvoiceNotice, ClosesItselfOnTheEleventhTick)
{
    RegisterZentavoResources();
    AfxUseManualClock(1781000000);
    CRechnungsnummerPlus notice;
    CTestScript script;
    script.Dialog(IDD_NEW_INVOICE_NOTICE, [](CDialog& dlg) {
        AfxTestAdvanceClock(1000);
        EXPECT_TRUE(dlg.IsWindowVisible());
        // The tick count is kept in a global, so it can still be read after the notice has closed.
        EXPECT_EQ(g_nRechnungsnummerPlusTicks, 10);
        AfxTestAdvanceClock(100);
    });
    EXPECT_EQ(notice.DoModal(), IDOK);
    EXPECT_EQ(g_nRechnungsnummerPlusTicks, 11);
    // Puts back the real clock for the tests that follow.
    AfxUseRealClock();
}

}  // namespace
