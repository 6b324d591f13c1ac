// The form commands in the running program: the flags and state each form leaves, the reminder
// dialog's checks and amounts, and an archived invoice printed again from the form.
#include "ZentavoFixture.h"

#include "records/InvoiceArchiveRecord.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/driveroot.h"

#include <cstdlib>
#include <string>
#include <vector>

using namespace zentavo;

namespace {

// Starts the program with the welcome box answered before each test and sends print jobs to a PDF
// in the drive root; the script shared by SetUp and the tests is m_script.
class FormCommands : public ZentavoTest {
protected:
    void SetUp() override
    {
        ZentavoTest::SetUp();
        AnswerWelcomeBox(m_script);
        ASSERT_NE(Start(), nullptr);
        // Overwrites any earlier value (third argument 1); TearDown unsets it before the base
        // class tears down, so the setting never outlives the test.
        setenv("ZENTAVO_PRINT_TO_PDF", (AfxTestDriveRoot() + "/job.pdf").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("ZENTAVO_PRINT_TO_PDF");
        ZentavoTest::TearDown();
    }
    // The reminder dialog through its command; act works in it and must end it.
    void Remind(std::function<void(CDialog&)> act, std::initializer_list<int> answers = {})
    {
        // The dialog handler and the message box answers are queued on the script before the
        // command is sent, the answers in the order the boxes will appear.
        m_script.Dialog(IDD_REMINDER, std::move(act));
        for (int nAnswer : answers)
            m_script.MessageBox(nAnswer);
        Command(ID_REMINDER_DLG);
    }
    // The text of each message box the script recorded, in the order shown.
    std::vector<CString> MessageTexts() const
    {
        std::vector<CString> texts;
        for (const AfxModalRequest& request : m_script.MessageBoxes())
            texts.push_back(request.strText);
        return texts;
    }
    static CString FieldOf(CDialog& d, int nID)
    {
        CString strText;
        d.GetDlgItemText(nID, strText);
        return strText;
    }
    static void PickTomorrow(CDialog& d)
    {
        // CTimeSpan carries month and year ends over, e.g. 31.12. gives 1.1. of the next year.
        const CTime tomorrow = CTime::GetCurrentTime() + CTimeSpan(1, 0, 0, 0);
        AfxTestPickDate(&d, IDC_REMINDER_DUE_DATE, tomorrow.GetYear(), tomorrow.GetMonth(), tomorrow.GetDay());
    }
    static void TypeAddressAndNumber(CDialog& d)
    {
        // The address fields and the invoice number that the reminder check asks for besides the
        // amount and the due date.
        AfxTestType(&d, IDC_REMINDER_NAME, "Anna Berger");
        AfxTestType(&d, IDC_REMINDER_STREET, "Waldweg 3");
        AfxTestType(&d, IDC_REMINDER_TOWN, "72070 Tübingen");
        AfxTestType(&d, IDC_REMINDER_INVOICE_NUMBER, "42");
    }

    CTestScript m_script;
};

// The command-enabling flags and workflow words a form command leaves, in one value.
struct FormState {
    // nFormMode is g_nFormMode; each b-field is one of the view's m_bDisable flags, so 1 means
    // that command is disabled.
    int nFormMode;
    BYTE bReminderDlg, bInvoiceForm, bNewInvoice, bInvoiceNumberDlg, bLayoutDlg, bChangeDate, bTakeOverData,
        bManualEntry, bProductList, bShowPage1, bShowPage2;
    const char* pszReminderFormOpen;
    const char* pszPrintFinished;
    const char* pszReminderPrinted;
    // The strings are compared by content through CString, not by pointer.
    bool operator==(const FormState& o) const
    {
        return nFormMode == o.nFormMode && bReminderDlg == o.bReminderDlg && bInvoiceForm == o.bInvoiceForm &&
               bNewInvoice == o.bNewInvoice && bInvoiceNumberDlg == o.bInvoiceNumberDlg &&
               bLayoutDlg == o.bLayoutDlg && bChangeDate == o.bChangeDate && bTakeOverData == o.bTakeOverData &&
               bManualEntry == o.bManualEntry && bProductList == o.bProductList && bShowPage1 == o.bShowPage1 &&
               bShowPage2 == o.bShowPage2 && CString(pszReminderFormOpen) == o.pszReminderFormOpen &&
               CString(pszPrintFinished) == o.pszPrintFinished && CString(pszReminderPrinted) == o.pszReminderPrinted;
    }
};

// Lets gtest print both states on a mismatch: the mode, the eleven flags as one run of digits in
// field order, then the three workflow words.
std::ostream& operator<<(std::ostream& out, const FormState& s)
{
    return out << "mode " << s.nFormMode << " flags " << int(s.bReminderDlg) << int(s.bInvoiceForm)
               << int(s.bNewInvoice) << int(s.bInvoiceNumberDlg) << int(s.bLayoutDlg) << int(s.bChangeDate)
               << int(s.bTakeOverData) << int(s.bManualEntry) << int(s.bProductList) << int(s.bShowPage1)
               << int(s.bShowPage2) << " " << s.pszReminderFormOpen << "/" << s.pszPrintFinished << "/"
               << s.pszReminderPrinted;
}

FormState StateOf(const CVaroView& v)
{
    // FormState keeps only pointers, so the globals are copied into static strings that outlive
    // the call; each call overwrites them, so a state taken earlier then shows the newer words.
    static CString strOpen, strFinished, strPrinted;
    strOpen = g_strReminderFormOpen;
    strFinished = g_strPrintFinished;
    strPrinted = g_strReminderPrinted;
    // The braced values follow FormState's field order exactly.
    return {g_nFormMode, v.m_bDisableReminderDlg, v.m_bDisableInvoiceForm, v.m_bDisableNewInvoice,
            v.m_bDisableInvoiceNumberDlg, v.m_bDisableLayoutDlg, v.m_bDisableChangeDate, v.m_bDisableTakeOverData,
            v.m_bDisableManualEntry, v.m_bDisableProductList, v.m_bDisableShowPage1, v.m_bDisableShowPage2,
            strOpen, strFinished, strPrinted};
}

struct FormCase {
    const char* pszName;
    std::vector<UINT> commands;
    FormState state;
};

class FormCommand : public FormCommands, public ::testing::WithParamInterface<FormCase> {};

// The commands are sent in the listed order and only the state after the last one is compared.
TEST_P(FormCommand, LeavesItsFlagsAndMode)
{
    for (UINT nID : GetParam().commands)
        Command(nID);
    EXPECT_EQ(StateOf(*m_pView), GetParam().state);
}

// Each reminder form sets its own mode (2 to 5), leaves the reminder dialog and the invoice form
// enabled, disables the rest and marks the reminder form open with "OK".
INSTANTIATE_TEST_SUITE_P(Table, FormCommand, ::testing::Values(
    FormCase{"payment_reminder", {ID_FORM_PAYMENT_REMINDER}, {2, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, "OK", "NO", "NO"}},
    FormCase{"first_dunning", {ID_FORM_FIRST_DUNNING}, {3, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, "OK", "NO", "NO"}},
    FormCase{"second_dunning", {ID_FORM_SECOND_DUNNING}, {4, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, "OK", "NO", "NO"}},
    FormCase{"last_dunning", {ID_FORM_LAST_DUNNING}, {5, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, "OK", "NO", "NO"}},
    // Without "Neue Rechnung anlegen" since the start, entry and product list stay disabled.
    FormCase{"back_to_the_invoice", {ID_FORM_LAST_DUNNING, ID_FORM_INVOICE},
             {1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, "NO", "NO", "NO"}}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.pszName); });

TEST_F(FormCommands, TheInvoiceFormAfterANewInvoiceEnablesTheEntryAgain)
{
    TypeOneLineInvoice(m_script);
    Command(ID_FORM_PAYMENT_REMINDER);
    Command(ID_FORM_INVOICE);
    // After a typed invoice, going back to the invoice form enables entry and the product list
    // again; of the page flags only page 2 stays disabled.
    EXPECT_EQ(StateOf(*m_pView), (FormState{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, "NO", "NO", "NO"}));
    EXPECT_EQ(m_pView->m_form.m_strCustomerName, CString("Anna Berger"));
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[0], CString("12,50 €"));
}

// A reminder form empties what the last letter showed and the reminder dialog's fields.
TEST_F(FormCommands, AReminderFormStartsEmpty)
{
    g_strReminderTotal = "10,00 €";
    m_pView->m_form.m_strReminderDueDate = "01.01.2027";
    m_pView->m_dlgReminder.m_strOpenAmount = "10";
    m_pView->m_dlgReminder.m_strCustomerName = "Anna Berger";
    Command(ID_FORM_FIRST_DUNNING);
    EXPECT_EQ(g_strReminderTotal, CString(""));
    EXPECT_EQ(m_pView->m_form.m_strReminderDueDate, CString(""));
    EXPECT_EQ(m_pView->m_dlgReminder.m_strOpenAmount, CString(""));
    EXPECT_EQ(m_pView->m_dlgReminder.m_strCustomerName, CString(""));
}

// The entry dialog's stores changed after its last OK no longer pass its check: the invoice keeps
// what that OK took over, and the check's message says why.
TEST_F(FormCommands, TheInvoiceFormDoesNotTakeOverLinesTheCheckWouldRefuse)
{
    TypeOneLineInvoice(m_script);
    // The second line's stored price, with a point, is changed after the entry dialog's OK, behind
    // its check.
    m_pView->m_dlgManualEntry.Slot(1).unitPrice = "9.99";
    // The answer to the one check message that going back to the invoice form shows.
    m_script.MessageBox(IDOK);
    Command(ID_FORM_PAYMENT_REMINDER);
    Command(ID_FORM_INVOICE);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Plausibilitäts - Prüfung..."));
    EXPECT_NE(m_script.MessageBoxes()[0].strText.Find("Es fehlen Eingaben:"), -1);
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[1], CString(""));
    EXPECT_EQ(m_pView->m_form.m_strUnitPrice[0], CString("12,50 €"));
}

TEST_F(FormCommands, TheReminderDialogNeedsAReminderForm)
{
    // No reminder form is chosen, so the command shows the "Dialog Mahnungen" box instead of the
    // dialog; this queued OK answers it.
    m_script.MessageBox(IDOK);
    Command(ID_REMINDER_DLG);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Dialog Mahnungen"));
}

struct ReminderCheckCase {
    const char* pszName;
    bool bAddressAndNumber;
    const char* pszNumber;
    const char* pszOpenAmount;
    bool bPickTomorrow;
    int nPresses;
    std::vector<const char*> messages;   // the start of each message shown, in order
    bool bEnds;
};

class ReminderCheck : public FormCommands, public ::testing::WithParamInterface<ReminderCheckCase> {};

TEST_P(ReminderCheck, ShowsEachFailedCheckAndEndsOnlyWhenAllPass)
{
    const ReminderCheckCase& c = GetParam();
    Command(ID_FORM_PAYMENT_REMINDER);
    // One OK for each message the case expects, queued before the command.
    std::vector<int> answers(c.messages.size(), IDOK);
    m_script.Dialog(IDD_REMINDER, [&](CDialog& d) {
        if (c.bAddressAndNumber)
            TypeAddressAndNumber(d);
        if (c.pszNumber)
            d.SetDlgItemText(IDC_REMINDER_INVOICE_NUMBER, c.pszNumber);
        AfxTestType(&d, IDC_REMINDER_OPEN_AMOUNT, c.pszOpenAmount);
        if (c.bPickTomorrow)
            PickTomorrow(d);
        // A person takes a moment before pressing OK: the due date then lies before the press.
        for (int n = 0; n < c.nPresses; ++n) {
            AfxTestAdvanceClock(2000);
            AfxTestClick(&d, IDOK);
        }
        // A case whose check never passes must close the dialog itself, or the command would not
        // return.
        if (!c.bEnds)
            AfxTestClick(&d, IDCANCEL);
    });
    for (int nAnswer : answers)
        m_script.MessageBox(nAnswer);
    Command(ID_REMINDER_DLG);
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), c.messages.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].Find(c.messages[i]), 0) << texts[i].GetString();
    // Only a confirmed dialog gives the letter its total.
    EXPECT_EQ(g_strReminderTotal != "", c.bEnds);
}

const char kAddress[] = "Sie haben nicht alle Eingaben für die Adresse";
const char kNumber[] = "Sie haben keine Rechnungsnummer angegeben!";
const char kAmount[] = "Sie haben den Rechnungsbetrag";
const char kNoDate[] = "Sie haben kein Fälligkeitsdatum angegeben!";
const char kPast[] = "Das ausgewählte Fälligkeitsdatum ist nicht";

// all_empty shows the address, number, amount and past-date messages in that order;
// refused_date_stays_empty presses twice, and the refused date then counts as missing; a number
// field holding only its "Rechnungsnummer: " prefix counts as no number.
INSTANTIATE_TEST_SUITE_P(Table, ReminderCheck, ::testing::Values(
    ReminderCheckCase{"all_empty", false, nullptr, "", false, 1, {kAddress, kNumber, kAmount, kPast}, false},
    ReminderCheckCase{"today_is_not_later", true, nullptr, "10", false, 1, {kPast}, false},
    ReminderCheckCase{"refused_date_stays_empty", true, nullptr, "10", false, 2, {kPast, kNoDate, kPast}, false},
    ReminderCheckCase{"number_prefix_alone", true, "Rechnungsnummer: ", "10", true, 1, {kNumber}, false},
    ReminderCheckCase{"complete_with_tomorrow", true, nullptr, "10", true, 1, {}, true}),
    [](const ::testing::TestParamInfo<ReminderCheckCase>& info) { return std::string(info.param.pszName); });

struct AmountCase {
    const char* pszName;
    const char* pszOpen;
    const char* pszFees;
    const char* pszInterest;
    bool bPaste;
    const char* pszOpenField;   // the field afterwards
    const char* pszTotal;
    std::vector<const char*> messages;
    const char* pszOpenBefore = "";   // typed into the open amount first
};

class ReminderAmounts : public FormCommands, public ::testing::WithParamInterface<AmountCase> {};

// What the amount fields keep and the total they give; after OK, what the letter shows.
TEST_P(ReminderAmounts, CountInCentsAndDropPointsAndEuroSigns)
{
    const AmountCase& c = GetParam();
    Command(ID_FORM_SECOND_DUNNING);
    m_script.Dialog(IDD_REMINDER, [&c](CDialog& d) {
        TypeAddressAndNumber(d);
        // Typed before the main value, so a paste the field refuses leaves this "5" standing.
        AfxTestType(&d, IDC_REMINDER_OPEN_AMOUNT, c.pszOpenBefore);
        if (c.bPaste)
            AfxTestPaste(&d, IDC_REMINDER_OPEN_AMOUNT, c.pszOpen);
        else
            AfxTestType(&d, IDC_REMINDER_OPEN_AMOUNT, c.pszOpen);
        AfxTestType(&d, IDC_REMINDER_FEES, c.pszFees);
        AfxTestType(&d, IDC_REMINDER_INTEREST, c.pszInterest);
        EXPECT_EQ(FieldOf(d, IDC_REMINDER_OPEN_AMOUNT), CString(c.pszOpenField));
        EXPECT_EQ(FieldOf(d, IDC_REMINDER_TOTAL), CString(c.pszTotal));
        PickTomorrow(d);
        AfxTestClick(&d, IDOK);
    });
    for (size_t i = 0; i < c.messages.size(); ++i)
        m_script.MessageBox(IDOK);
    Command(ID_REMINDER_DLG);
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), c.messages.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i].Find(c.messages[i]), 0) << texts[i].GetString();
    // The letter's total is the dialog's total with " €" appended.
    EXPECT_EQ(g_strReminderTotal, CString(c.pszTotal) + " €");
    EXPECT_EQ(g_strInvoiceNumberLine, CString("Rechnungsnummer: 42"));
    EXPECT_EQ(m_pView->m_form.m_strCustomerTown, CString("72070 Tübingen"));
    EXPECT_EQ(g_strReminderPrinted, CString("NO"));
}

const char kComma[] = "Geben Sie Bitte ein Komma";
const char kEuro[] = "Das € - Zeichen wird automatisch eingefügt.";

// fees_and_interest: 100,5 + 5 + 1,255 = 106,755, shown as "106,76"; typed_point_is_dropped:
// "12.50" loses its point and becomes 1250, shown as "1250,00" with the comma message.
INSTANTIATE_TEST_SUITE_P(Table, ReminderAmounts, ::testing::Values(
    AmountCase{"decimal_comma", "100,5", "", "", false, "100,5", "100,50", {}},
    AmountCase{"fees_and_interest", "100,5", "5", "1,255", false, "100,5", "106,76", {}},
    AmountCase{"negative", "-20", "5", "", false, "-20", "-15,00", {}},
    AmountCase{"words_after_the_number", "100 Euro", "2,5", "", false, "100 Euro", "102,50", {}},
    AmountCase{"typed_point_is_dropped", "12.50", "", "", false, "1250", "1250,00", {kComma}},
    AmountCase{"pasted_thousands", "1.234.567", "", "", true, "1234567", "1234567,00", {kComma}},
    // A paste holding a point and a comma is not taken at all.
    AmountCase{"pasted_thousands_with_cents", "1.234.567,00", "", "", true, "5", "5,00", {kComma}, "5"},
    AmountCase{"pasted_euro_sign", "5 €", "", "", true, "5 ", "5,00", {kEuro}},
    AmountCase{"pasted_point_and_euro", "1.000 €", "", "", true, "1000 ", "1000,00", {kComma, kEuro}},
    AmountCase{"pasted_point_comma_and_euro", "1.000,10 €", "", "", true, "5", "5,00", {kComma}, "5"}),
    [](const ::testing::TestParamInfo<AmountCase>& info) { return std::string(info.param.pszName); });

class ReminderPastedGroupedAmount : public FormCommands, public ::testing::WithParamInterface<int> {};

// Without its point a pasted "12,345.67" would be 12,34567, and the letter would ask 12,35 €.
TEST_P(ReminderPastedGroupedAmount, LeavesTheFieldAsItWas)
{
    // The parameter is the control the paste goes into; each of the three amount fields is tried.
    const int nPastedInto = GetParam();
    Command(ID_FORM_SECOND_DUNNING);
    Remind(
        [&](CDialog& d) {
            TypeAddressAndNumber(d);
            // All three fields hold 5 first, so the total is 15,00 and stays so only if the paste
            // is refused.
            for (int nID : {IDC_REMINDER_OPEN_AMOUNT, IDC_REMINDER_FEES, IDC_REMINDER_INTEREST})
                AfxTestType(&d, nID, "5");
            AfxTestPaste(&d, nPastedInto, "12,345.67");
            EXPECT_EQ(FieldOf(d, nPastedInto), CString("5"));
            EXPECT_EQ(FieldOf(d, IDC_REMINDER_TOTAL), CString("15,00"));
            PickTomorrow(d);
            AfxTestClick(&d, IDOK);
        },
        {IDOK});
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Find(kComma), 0) << texts[0].GetString();
    EXPECT_EQ(g_strReminderTotal, CString("15,00 €"));
}

INSTANTIATE_TEST_SUITE_P(Table, ReminderPastedGroupedAmount,
                         ::testing::Values(IDC_REMINDER_OPEN_AMOUNT, IDC_REMINDER_FEES, IDC_REMINDER_INTEREST));

struct UnusableAmountCase {
    const char* pszName;
    const char* pszOpen;
    const char* pszFees;
    const char* pszInterest;
    const char* pszTotal;   // what the total field shows: the unusable amount counts nothing
    const char* pszLabel;   // the field the message names
};

class ReminderUnusableAmount : public FormCommands, public ::testing::WithParamInterface<UnusableAmountCase> {};

// An amount is read as an invoice line's: never as the leading part of something else.
TEST_P(ReminderUnusableAmount, CountsNothingAndIsRefusedNamingItsField)
{
    const UnusableAmountCase& c = GetParam();
    Command(ID_FORM_SECOND_DUNNING);
    CString strTotal;
    Remind(
        [&](CDialog& d) {
            TypeAddressAndNumber(d);
            AfxTestType(&d, IDC_REMINDER_OPEN_AMOUNT, c.pszOpen);
            AfxTestType(&d, IDC_REMINDER_FEES, c.pszFees);
            AfxTestType(&d, IDC_REMINDER_INTEREST, c.pszInterest);
            strTotal = FieldOf(d, IDC_REMINDER_TOTAL);
            PickTomorrow(d);
            AfxTestClick(&d, IDOK);
            // A refused OK leaves the dialog open, so Cancel has to end it.
            AfxTestClick(&d, IDCANCEL);
        },
        {IDOK});
    EXPECT_EQ(strTotal, CString(c.pszTotal));
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    CString strExpected;
    // The full message with the label of the refused field, e.g. "Mahnspesen" when the fees cannot
    // be read.
    strExpected.Format("Der Betrag \"%s\" ist keine gültige Zahl.\n"
                       "Bitte nur Ziffern und ein Komma eingeben,\n"
                       "höchstens 18 Ziffern, davon 12 vor dem Komma.\n"
                       "Beispiel: 99,99",
                       c.pszLabel);
    EXPECT_EQ(m_script.MessageBoxes()[0].strText, strExpected);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Zahlungserinnerungen u. Mahnungen"));
    EXPECT_EQ(g_strReminderTotal, CString("")) << "a refused dialog gives the letter no total";
}

// "1,234,56" was read as 1,23 and "1 234,56" as 1,00.
INSTANTIATE_TEST_SUITE_P(Table, ReminderUnusableAmount, ::testing::Values(
    UnusableAmountCase{"two_commas", "1,234,56", "5", "", "5,00", "Offener Betrag"},
    UnusableAmountCase{"grouped_by_a_blank", "1 234,56", "", "", "0,00", "Offener Betrag"},
    UnusableAmountCase{"no_number", "abc", "2,5", "", "2,50", "Offener Betrag"},
    UnusableAmountCase{"fees_grouped_by_a_blank", "100", "5 000", "", "100,00", "Mahnspesen"},
    UnusableAmountCase{"interest_without_a_number", "100", "", "viel", "100,00", "Verzugszinsen"},
    UnusableAmountCase{"first_of_two_is_named", "100", "1,2,3", "x1", "100,00", "Mahnspesen"}),
    [](const ::testing::TestParamInfo<UnusableAmountCase>& info) { return std::string(info.param.pszName); });

// An opened archived invoice fills the dialog until a reminder was confirmed.
TEST_F(FormCommands, AnOpenedInvoicePrefillsTheReminderDialog)
{
    // Marks an archived invoice as shown, the state in which the dialog takes its values from the
    // form and the globals below.
    m_pView->m_dlgInvoiceManager.m_strArchivedInvoiceShown = "OK";
    m_pView->m_form.m_strCustomerName = "Anna Berger";
    g_strInvoiceNumberLine = "Rechnungsnummer: 42";
    g_strGrossTotal = "1234,50 €";
    Command(ID_FORM_PAYMENT_REMINDER);
    Remind([](CDialog& d) {
        EXPECT_EQ(FieldOf(d, IDC_REMINDER_NAME), CString("Anna Berger"));
        EXPECT_EQ(FieldOf(d, IDC_REMINDER_INVOICE_NUMBER), CString("42"));
        // The euro sign of "1234,50 €" is dropped and its blank stays in the field; the total
        // shows the plain amount.
        EXPECT_EQ(FieldOf(d, IDC_REMINDER_OPEN_AMOUNT), CString("1234,50 "));
        EXPECT_EQ(FieldOf(d, IDC_REMINDER_TOTAL), CString("1234,50"));
        AfxTestClick(&d, IDCANCEL);
    });
    // Cancel keeps the archived-invoice mark and gives the letter no total.
    EXPECT_EQ(m_pView->m_dlgInvoiceManager.m_strArchivedInvoiceShown, CString("OK"));
    EXPECT_EQ(g_strReminderTotal, CString(""));
}

// A printed letter empties the dialog's fields for the next one.
TEST_F(FormCommands, APrintedLetterEmptiesTheReminderDialog)
{
    Command(ID_FORM_PAYMENT_REMINDER);
    Remind([](CDialog& d) {
        TypeAddressAndNumber(d);
        AfxTestType(&d, IDC_REMINDER_OPEN_AMOUNT, "10");
        PickTomorrow(d);
        AfxTestClick(&d, IDOK);
    });
    // The fields keep their values after OK, so the emptying checked below comes from the print.
    ASSERT_EQ(m_pView->m_dlgReminder.m_strOpenAmount, CString("10"));
    Command(ID_FILE_PRINT);
    EXPECT_EQ(g_strReminderPrinted, CString("OK"));
    for (const CString& strField : {m_pView->m_dlgReminder.m_strOpenAmount, m_pView->m_dlgReminder.m_strCustomerName,
                                    m_pView->m_dlgReminder.m_strDueDate, m_pView->m_dlgReminder.m_strTotal})
        EXPECT_EQ(strField, CString(""));
    // Only the dialog's fields are emptied; the letter's total stays.
    EXPECT_EQ(g_strReminderTotal, CString("10,00 €"));
}

}  // namespace
