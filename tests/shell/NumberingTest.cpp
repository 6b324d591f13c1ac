// "Neue Rechnung anlegen" and the invoice-number commands of the running program, with the
// number given back at exit.
#include "ZentavoFixture.h"

#include "suite/ChangeJournal.h"
#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"

#include "tests/settings/FailureSweep.h"

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace zentavo;

namespace {

// The invoice-number dialog's fields as it opens.
struct ShownNumbers {
    CString strLast, strNext, strBase;
};

// Reads the three number fields from a dialog that is already open, so it must run inside a
// script.Dialog handler; the dialog exists only while its modal loop runs.
ShownNumbers ShownIn(CDialog& dlg)
{
    ShownNumbers shown;
    dlg.GetDlgItemText(IDC_LAST_NUMBER, shown.strLast);
    dlg.GetDlgItemText(IDC_NEXT_NUMBER, shown.strNext);
    dlg.GetDlgItemText(IDC_BASE_NUMBER, shown.strBase);
    return shown;
}

// Each helper queues its script answers before issuing the command, because a modal dialog or
// message box finds its answer in the script only if the answer was queued before the command that
// opens it.
class Numbering : public ZentavoTest {
protected:
    // Opens the invoice-number dialog and leaves it with Cancel.
    ShownNumbers ShownInTheNumberDialog(CTestScript& script)
    {
        ShownNumbers shown;
        // The handler copies the fields before clicking Cancel, so the dialog stores nothing it
        // would have stored on OK.
        script.Dialog(IDD_INVOICE_NUMBER, [&](CDialog& dlg) {
            shown = ShownIn(dlg);
            AfxTestClick(&dlg, IDCANCEL);
        });
        // Command returns only after the dialog has closed, so shown is filled by the time it is
        // returned.
        Command(ID_INVOICE_NUMBER_DLG);
        return shown;
    }
    void StartWithCounter(const char* pszLast, CTestScript& script)
    {
        // The counter is written before Start so that startup reads pszLast; the welcome box is
        // answered first as well, and ASSERT_NE ends the test if the program did not come up.
        WriteFile(DataFile("Rechnungsnummer1.dat"), pszLast);
        AnswerWelcomeBox(script);
        ASSERT_NE(Start(), nullptr);
    }
};

void AnswerNotice(CTestScript& script)
{
    // The notice gets no button click; its handler only moves the test clock on by 1100 ms.
    script.Dialog(IDD_NEW_INVOICE_NOTICE, [](CDialog&) { AfxTestAdvanceClock(1100); });
}

TEST_F(Numbering, NewInvoiceDrawsTheNextNumberAndExitGivesItBack)
{
    CTestScript script;
    // Counter "41" is the last number issued, so the dialog shows 41 as last and 42 as next.
    StartWithCounter("41", script);
    const ShownNumbers shown = ShownInTheNumberDialog(script);
    EXPECT_EQ(shown.strLast, CString("41"));
    EXPECT_EQ(shown.strNext, CString("42"));

    // A customer name, one unit price and the net total are filled in so the test can see that
    // creating an invoice empties the form; m_strQtyUnit[9] is checked below although it was never
    // set.
    m_pView->m_form.m_strCustomerName = "Anna Berger";
    m_pView->m_form.m_strUnitPrice[3] = "12,50 €";
    g_strNetTotal = "12,50 €";
    AnswerNotice(script);
    // Drawing a number raises the counter on disk from 41 to 42 and sets g_nInvoiceNumber to 42;
    // the flags then record that no new invoice is allowed and that the drawn number is still
    // unprinted.
    Command(ID_NEW_INVOICE);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "42");
    EXPECT_EQ(g_nInvoiceNumber, 42);
    EXPECT_TRUE(m_pView->m_form.m_strCustomerName.IsEmpty());
    EXPECT_TRUE(m_pView->m_form.m_strUnitPrice[3].IsEmpty());
    EXPECT_TRUE(m_pView->m_form.m_strQtyUnit[9].IsEmpty());
    EXPECT_TRUE(g_strNetTotal.IsEmpty());
    EXPECT_EQ(g_strNewInvoiceAllowed, CString("Nein"));
    EXPECT_EQ(g_strNumberDrawnUnprinted, CString("Ja"));
    EXPECT_EQ(g_strInvoiceFormReady, CString("OK"));
    EXPECT_EQ(m_pView->m_bDisableManualEntry, 0);
    EXPECT_EQ(m_pView->m_bDisableShowPage2, 1);

    // A second new invoice while 42 is unprinted is refused with exactly one box, and the counter
    // stays at 42.
    script.MessageBox(IDOK);
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Neue Rechnung anlegen"));
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "42");

    // Closing with the drawn number unprinted gives it back: the counter goes from 42 to 41, so 42
    // is issued again next time.
    Close();
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "41");
}

TEST_F(Numbering, PrintedInvoiceKeepsItsNumberAtExit)
{
    CTestScript script;
    StartWithCounter("7", script);
    g_nInvoiceNumber = 7;
    AnswerNotice(script);
    Command(ID_NEW_INVOICE);
    // With the printed flags set, exit keeps the drawn number, so the counter stays at 8 instead
    // of going back to 7.
    g_strInvoicePrinted = "OK";
    g_strNumberDrawnUnprinted = "Nein";
    Close();
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "8");
}

TEST_F(Numbering, CounterThatCannotBeWrittenChangesNothing)
{
    CTestScript script;
    StartWithCounter("41", script);
    // Replacing the counter file with a directory of the same name makes writing it fail while the
    // path still exists.
    std::filesystem::remove(DataFile("Rechnungsnummer1.dat"));
    std::filesystem::create_directory(DataFile("Rechnungsnummer1.dat"));
    g_nInvoiceNumber = 41;
    m_pView->m_form.m_strCustomerName = "Anna Berger";
    // The failure is reported in one box naming the file; the number, the form and the flags stay
    // as they were.
    script.MessageBox(IDOK);
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_GE(script.MessageBoxes()[0].strText.Find("Rechnungsnummer1.dat"), 0);
    EXPECT_EQ(g_nInvoiceNumber, 41);
    EXPECT_EQ(m_pView->m_form.m_strCustomerName, CString("Anna Berger"));
    EXPECT_EQ(g_strNewInvoiceAllowed, CString("Ja"));
    EXPECT_NE(g_strNumberDrawnUnprinted, CString("Ja"));
    // Removes the directory so that no directory is left where the counter file belongs.
    std::filesystem::remove(DataFile("Rechnungsnummer1.dat"));
}

TEST_F(Numbering, NewInvoiceIssuesTheHighestNumberOnceAndThenRefuses)
{
    CTestScript script;
    // 2147483645 is two below INT_MAX (2147483647); one draw issues 2147483646, and the second
    // command shows that no number after it is issued.
    StartWithCounter("2147483645", script);
    AnswerNotice(script);
    Command(ID_NEW_INVOICE);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "2147483646");
    EXPECT_EQ(g_nInvoiceNumber, 2147483646);
    // Printed: the next invoice may be created.
    g_strNewInvoiceAllowed = "Ja";
    g_strNumberDrawnUnprinted = "Nein";
    m_pView->m_form.m_strCustomerName = "Anna Berger";
    script.MessageBox(IDOK);
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Neue Rechnung anlegen"));
    EXPECT_GE(script.MessageBoxes()[0].strText.Find("2147483646"), 0);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "2147483646");
    EXPECT_EQ(g_nInvoiceNumber, 2147483646);
    EXPECT_EQ(m_pView->m_form.m_strCustomerName, CString("Anna Berger")) << "the invoice is not emptied";
    EXPECT_EQ(g_strNewInvoiceAllowed, CString("Ja"));
}

TEST_F(Numbering, UebernehmenStoresNoBaseBeyondTheNumbers)
{
    CTestScript script;
    StartWithCounter("41", script);
    WriteFile(DataFile("Basis-Rechnungsnummer.dat"), "100");
    script.Dialog(IDD_INVOICE_NUMBER, [](CDialog& dlg) {
        dlg.SetDlgItemText(IDC_BASE_NUMBER, "");
        // 99999999999 lies beyond the 32-bit int range, so OK is refused with "Geben Sie eine
        // ganze Zahl ein." and the dialog stays open; the Cancel that follows closes it, and
        // neither file changes.
        AfxTestType(&dlg, IDC_BASE_NUMBER, "99999999999");
        AfxTestClick(&dlg, IDOK);
        AfxTestClick(&dlg, IDCANCEL);
    });
    script.MessageBox(IDOK);
    Command(ID_INVOICE_NUMBER_DLG);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strText, CString("Geben Sie eine ganze Zahl ein."));
    EXPECT_EQ(ReadFile(DataFile("Basis-Rechnungsnummer.dat")), "100");
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "41");
}

// A counter file holding no invoice number keeps the number in memory, wherever it is read, and
// no number is drawn from it.
class NumberingOutOfRange : public Numbering, public ::testing::WithParamInterface<std::string> {};

TEST_P(NumberingOutOfRange, CounterFilesHoldingNoInvoiceNumberAreReadAsEmpty)
{
    CTestScript script;
    StartWithCounter("41", script);
    // Both files are damaged only after startup, so 41, read at start, is what every later read
    // must keep.
    WriteFile(DataFile("Rechnungsnummer1.dat"), GetParam());
    WriteFile(DataFile("Basis-Rechnungsnummer.dat"), GetParam());
    // The forced repaint makes the view read the counter again, and that read must leave 41 in
    // memory.
    m_pView->Invalidate(TRUE);
    m_pView->UpdateWindow();
    EXPECT_EQ(g_nInvoiceNumber, 41) << "the paint's reading";
    // The box answered here comes before the dialog opens, with the caption "Rechnungsnummer...";
    // in the dialog, the damaged base shows as "0".
    script.MessageBox(IDOK);
    const ShownNumbers shown = ShownInTheNumberDialog(script);
    EXPECT_EQ(shown.strLast, CString("41"));
    EXPECT_EQ(shown.strBase, CString("0"));
    script.MessageBox(IDOK);
    // The refusal names the counter file, and the file keeps its damaged content byte for byte.
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 2u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Rechnungsnummer..."));
    EXPECT_GE(script.MessageBoxes()[1].strText.Find("Rechnungsnummer1.dat"), 0);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), GetParam());
}

// std::string("4\0\0\0", 4) is built with an explicit length because a plain literal would stop at
// the first NUL and give just "4".
INSTANTIATE_TEST_SUITE_P(Table, NumberingOutOfRange, ::testing::Values("2147483647", "99999999999", "-1", "-2147483648",
                                                                       "99999999999999999999", std::string("4\0\0\0", 4)));

struct DamagedCounterCase {
    // pszFile is the file that gets damaged, pszName names the kind of damage in the test name,
    // and content holds the bytes written.
    const char* pszFile;
    const char* pszName;
    std::string content;
};

class NumberingDamagedCounter : public Numbering, public ::testing::WithParamInterface<DamagedCounterCase> {};

// Counting on from 0 would issue 1, 2, ... a second time.
TEST_P(NumberingDamagedCounter, IsToldAtStartAndNoNumberIsDrawnUntilTheNumbersAreSet)
{
    const DamagedCounterCase& c = GetParam();
    CTestScript script;
    // Both files are written valid first and then the one under test is overwritten, so exactly
    // one file is damaged in each run.
    WriteFile(DataFile("Rechnungsnummer1.dat"), "41");
    WriteFile(DataFile("Basis-Rechnungsnummer.dat"), "1");
    WriteFile(DataFile(c.pszFile), c.content);
    AnswerWelcomeBox(script);
    // This box is answered before Start because the damage is reported during startup.
    script.MessageBox(IDOK);
    ASSERT_NE(Start(), nullptr);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    const CString strStartText = script.MessageBoxes()[0].strText;
    EXPECT_GE(strStartText.Find(CString("\\Data\\") + c.pszFile + "\n"), 0) << strStartText.GetString();
    EXPECT_GE(strStartText.Find("enthält keine gültige Rechnungsnummer"), 0);

    script.MessageBox(IDOK);
    // A new invoice is refused instead of counting on from 0, and the damaged file keeps its
    // bytes.
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 2u);
    EXPECT_EQ(script.MessageBoxes()[1].strCaption, CString("Neue Rechnung anlegen"));
    EXPECT_GE(script.MessageBoxes()[1].strText.Find(c.pszFile), 0);
    EXPECT_EQ(ReadFile(DataFile(c.pszFile)), c.content);
    EXPECT_EQ(g_strNewInvoiceAllowed, CString("Ja"));

    script.MessageBox(IDOK);
    // Entering last number 41 and pressing OK sets the numbers; the dialog still reports the
    // damage in the third box, and afterwards ID_NEW_INVOICE draws 42 with no further box.
    script.Dialog(IDD_INVOICE_NUMBER, [](CDialog& dlg) {
        dlg.SetDlgItemText(IDC_LAST_NUMBER, "41");
        AfxTestClick(&dlg, IDOK);
    });
    Command(ID_INVOICE_NUMBER_DLG);
    ASSERT_EQ(script.MessageBoxes().size(), 3u);
    EXPECT_GE(script.MessageBoxes()[2].strText.Find(c.pszFile), 0) << "the dialog tells of the damage";
    AnswerNotice(script);
    Command(ID_NEW_INVOICE);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "42");
    EXPECT_EQ(script.MessageBoxes().size(), 3u);
}

// Builds twelve cases, each of the six damages for each of the two files, with all counter cases
// first.
std::vector<DamagedCounterCase> DamagedCounterCases()
{
    const std::pair<const char*, std::string> kDamages[] = {
        {"negative", "-5"}, {"minus_zero", "-0"}, {"too_large", "99999999999999999999"}, {"nul_bytes", std::string("4\0\0\0", 4)},
        {"text", "zwölf"}, {"empty", ""}};
    std::vector<DamagedCounterCase> cases;
    for (const char* pszFile : {"Rechnungsnummer1.dat", "Basis-Rechnungsnummer.dat"})
        for (const auto& [pszName, content] : kDamages)
            cases.push_back({pszFile, pszName, content});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, NumberingDamagedCounter, ::testing::ValuesIn(DamagedCounterCases()),
                         [](const ::testing::TestParamInfo<DamagedCounterCase>& info) {
                             // Test names join "counter_" or "base_", chosen by the file's first
                             // letter ('R' for Rechnungsnummer1.dat), with the damage name, giving
                             // for example counter_negative or base_empty.
                             return std::string(info.param.pszFile[0] == 'R' ? "counter_" : "base_") + info.param.pszName;
                         });

// An editor that saves UTF-8 may put a byte-order mark before the number.
TEST_F(Numbering, CountersBehindAByteOrderMarkAreRead)
{
    CTestScript script;
    // "\xEF\xBB\xBF" is the UTF-8 byte-order mark; the literal is split because 3 and 0 are hex
    // digits and would otherwise continue the last escape.
    WriteFile(DataFile("Basis-Rechnungsnummer.dat"), "\xEF\xBB\xBF" "30");
    StartWithCounter("\xEF\xBB\xBF" "41", script);
    // No box at startup means neither file was taken as damaged.
    EXPECT_TRUE(script.MessageBoxes().empty());
    const ShownNumbers shown = ShownInTheNumberDialog(script);
    EXPECT_EQ(shown.strLast, CString("41"));
    EXPECT_EQ(shown.strBase, CString("30"));
    AnswerNotice(script);
    Command(ID_NEW_INVOICE);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "42");
}

// The message of the damaged Rechnungsnummer1.dat with what follows from it.
CString CounterDamageText(const char* pszConsequence)
{
    // The full data path is fixed in the expected text, so this comparison depends on the data
    // folder the program uses.
    return CString("Die Datei C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Rechnungsnummer1.dat\n"
                   "enthält keine gültige Rechnungsnummer.\n"
                   "\n") + pszConsequence;
}

// While the counter is damaged the dialog says so and proposes the number after the highest that
// the archive's records and the lists hold; a number at or below it is refused before anything is
// printed, and the proposal confirmed issues the next number.
TEST_F(Numbering, AfterADamagedCounterTheDialogProposesTheNumberAfterTheHighestIssued)
{
    // Saved invoices 1 to 3 and the open list's 3 are exceeded by the paid list's 5; "Anruf bei
    // Nummer 99" lacks the "Rechnungsnummer" pattern and must not count, so the highest is 5 and
    // the proposal is 6.
    for (const char* pszNumber : {"1", "2", "3"})
        WriteFile(DataFile("RechnungenVerwalten/Datum 05.06.2026  -  Rechnungsnummer " + std::string(pszNumber) + ".dat"),
                  "Rechnung\r\n");
    WriteFile(DataFile("RechnungListenfeldOffeneRechnungen.dat"), "Datum 05.06.2026  -  Rechnungsnummer 3\r\n");
    WriteFile(DataFile("RechnungListenfeldBezahlteRechnungen.dat"),
              "Datum 04.06.2026  -  Rechnungsnummer 5\r\nAnruf bei Nummer 99\r\n");
    // "-0" damages the counter, so startup shows one box, answered next.
    WriteFile(DataFile("Rechnungsnummer1.dat"), "-0");
    CTestScript script;
    AnswerWelcomeBox(script);
    script.MessageBox(IDOK);
    ASSERT_NE(Start(), nullptr);

    ShownNumbers proposed, shownAgain;
    // The proposal box comes before the dialog, which opens with 5 and 6. Entering 4 makes the
    // next number 5, which is not above the highest 5, so a refusal box follows and the dialog
    // reopens with 5 and 6, where OK stores them.
    script.MessageBox(IDOK);
    script.Dialog(IDD_INVOICE_NUMBER, [&](CDialog& dlg) {
        proposed = ShownIn(dlg);
        dlg.SetDlgItemText(IDC_LAST_NUMBER, "4");
        AfxTestClick(&dlg, IDOK);
    });
    script.MessageBox(IDOK);
    script.Dialog(IDD_INVOICE_NUMBER, [&](CDialog& dlg) {
        shownAgain = ShownIn(dlg);
        AfxTestClick(&dlg, IDOK);
    });
    Command(ID_INVOICE_NUMBER_DLG);
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    // The proposal with the dialog as it opened, the refusal with the dialog shown again.
    const std::pair<const char*, const ShownNumbers*> told[] = {
        {"Vorgeschlagen wird die Rechnungsnummer 6, die nächste nach der\n"
         "höchsten, die die gespeicherten Rechnungen und die Rechnungslisten\n"
         "enthalten. Bitte prüfen Sie die Nummern und übernehmen Sie sie.",
         &proposed},
        {"Die nächste Rechnungsnummer 5 ist nicht höher als die höchste, die die\n"
         "gespeicherten Rechnungen und die Rechnungslisten enthalten (5):\n"
         "sie würde ein zweites Mal vergeben. Die Eingabe wird nicht übernommen.",
         &shownAgain},
    };
    // boxes[i + 1] skips the startup box at index 0.
    for (size_t i = 0; i < std::size(told); ++i) {
        EXPECT_EQ(boxes[i + 1].strCaption, CString("Rechnungsnummer..."));
        EXPECT_EQ(boxes[i + 1].strText, CounterDamageText(told[i].first));
        EXPECT_EQ(told[i].second->strLast, CString("5")) << i;
        EXPECT_EQ(told[i].second->strNext, CString("6")) << i;
    }
    // The confirmed proposal stores 5, so the next invoice draws 6 without another box.
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "5");

    AnswerNotice(script);
    Command(ID_NEW_INVOICE);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "6");
    EXPECT_EQ(script.MessageBoxes().size(), 3u);
}

// A refused number is stored nowhere: the counter stays damaged and no number is drawn from it.
TEST_F(Numbering, ANumberRefusedAfterADamagedCounterStoresNothing)
{
    // The highest stored invoice is 3; entering last number 0 makes the next number 1, which is
    // not above 3, so the entry is refused and the reopened dialog is cancelled.
    WriteFile(DataFile("RechnungenVerwalten/Datum 05.06.2026  -  Rechnungsnummer 3.dat"), "Rechnung\r\n");
    WriteFile(DataFile("Rechnungsnummer1.dat"), "zwölf");
    CTestScript script;
    AnswerWelcomeBox(script);
    script.MessageBox(IDOK);
    ASSERT_NE(Start(), nullptr);
    script.MessageBox(IDOK);
    script.Dialog(IDD_INVOICE_NUMBER, [](CDialog& dlg) {
        dlg.SetDlgItemText(IDC_LAST_NUMBER, "0");
        AfxTestClick(&dlg, IDOK);
    });
    script.MessageBox(IDOK);
    script.Dialog(IDD_INVOICE_NUMBER, [](CDialog& dlg) { AfxTestClick(&dlg, IDCANCEL); });
    Command(ID_INVOICE_NUMBER_DLG);
    // Three boxes: the startup damage notice, the dialog's damage notice and the refusal.
    EXPECT_EQ(script.MessageBoxes().size(), 3u);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "zwölf");
    script.MessageBox(IDOK);
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 4u);
    EXPECT_EQ(script.MessageBoxes()[3].strCaption, CString("Neue Rechnung anlegen"));
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "zwölf");
}

TEST_F(Numbering, OutsideTheInvoiceFormBothRefusalsCanShow)
{
    CTestScript script;
    StartWithCounter("3", script);
    // In form mode 2, with new invoices also disallowed, both refusals appear in order, "Formular
    // - Modus" then "Neue Rechnung anlegen", so the first does not end the command.
    g_nFormMode = 2;
    g_strNewInvoiceAllowed = "Nein";
    // MessageBox returns the script, so the two answers can be chained.
    script.MessageBox(IDOK).MessageBox(IDOK);
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 2u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Formular - Modus"));
    EXPECT_EQ(script.MessageBoxes()[1].strCaption, CString("Neue Rechnung anlegen"));
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "3");
}

struct BaseCase {
    const char* pszName;
    const char* pszBase;
    bool bPlusAfterwards;          // "+" pressed once the base is taken
    // pszLastStored is the counter after the base is taken, one below the base, so the next draw
    // issues the base itself; captions lists the expected boxes in order.
    const char* pszLastStored;
    std::vector<const char*> captions;
};

class NumberingBase : public Numbering, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(NumberingBase, ConfirmedBaseIsStoredAndTheNextInvoiceGetsIt)
{
    const BaseCase& c = GetParam();
    CTestScript script;
    StartWithCounter("41", script);
    script.Dialog(IDD_INVOICE_NUMBER, [&](CDialog& dlg) {
        dlg.SetDlgItemText(IDC_BASE_NUMBER, "");
        AfxTestType(&dlg, IDC_BASE_NUMBER, c.pszBase);
        // Taking base 100 stores last 99. With base 2147483646, a following "+" would need a next
        // number beyond 2147483646, so it is refused under "Rechnungsnummer ändern" and last stays
        // 2147483645.
        AfxTestClick(&dlg, IDC_USE_BASE_NUMBER);
        if (c.bPlusAfterwards)
            AfxTestClick(&dlg, IDC_RAISE_LAST_NUMBER);
        AfxTestClick(&dlg, IDOK);
    });
    // The first box, which confirms the base, is answered Yes, and any later box OK.
    for (size_t i = 0; i < c.captions.size(); ++i)
        script.MessageBox(i == 0 ? IDYES : IDOK);
    Command(ID_INVOICE_NUMBER_DLG);
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), c.captions.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].strCaption, CString(c.captions[i])) << i;
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), c.pszLastStored);
    EXPECT_EQ(ReadFile(DataFile("Basis-Rechnungsnummer.dat")), c.pszBase);
    AnswerNotice(script);
    Command(ID_NEW_INVOICE);
    // The first invoice after the base is taken gets the base number itself.
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), c.pszBase);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberingBase, ::testing::Values(
    BaseCase{"ordinary", "100", false, "99", {"Basis - Rechnungsnummer"}},
    BaseCase{"highest_with_plus_refused", "2147483646", true, "2147483645", {"Basis - Rechnungsnummer", "Rechnungsnummer ändern"}}),
    [](const ::testing::TestParamInfo<BaseCase>& info) { return std::string(info.param.pszName); });

TEST_F(Numbering, CancelStoresNothingButReadsTheCounter)
{
    CTestScript script;
    StartWithCounter("41", script);
    script.Dialog(IDD_INVOICE_NUMBER, [](CDialog& dlg) {
        // "+" raises the number only in the dialog; Cancel stores nothing, creates no base file
        // and leaves 41 in memory.
        AfxTestClick(&dlg, IDC_RAISE_LAST_NUMBER);
        AfxTestClick(&dlg, IDCANCEL);
    });
    Command(ID_INVOICE_NUMBER_DLG);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "41");
    EXPECT_FALSE(FileExists(DataFile("Basis-Rechnungsnummer.dat")));
    EXPECT_EQ(g_nInvoiceNumber, 41);
}

TEST_F(Numbering, SecondCounterCommandStoresBothCounters)
{
    CTestScript script;
    WriteFile(DataFile("Rechnungsnummer2.dat"), "5");
    StartWithCounter("41", script);
    script.Dialog(IDD_INVOICE_NUMBER, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_RAISE_LAST_NUMBER);
        AfxTestClick(&dlg, IDOK);
    });
    // The second-counter command opens the same dialog; "+" raises Rechnungsnummer1.dat to 42
    // while Rechnungsnummer2.dat keeps its 5, and no base file appears.
    Command(ID_SECOND_COUNTER_DLG);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "42");
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer2.dat")), "5");
    EXPECT_FALSE(FileExists(DataFile("Basis-Rechnungsnummer.dat")));
}

// OK in the invoice-number dialog with the disk failing at each step of saving the counters, once
// or from then on: the user is told and the dialog opens again with the numbers set; a failure that
// passes changes no counter, on disk or in memory (a base number that was missing is missing again).
struct CounterCommandCase {
    const char* pszName;
    UINT nCommand;
    // pszSecondFile is the file the command writes besides Rechnungsnummer1.dat; it is deleted
    // before each try so the test can see it was not created.
    const char* pszSecondFile;
};

class NumbersNotSaved : public Numbering, public ::testing::WithParamInterface<CounterCommandCase> {};

TEST_P(NumbersNotSaved, AreShownAgainAndChangeNothing)
{
    const CounterCommandCase& c = GetParam();
    {
        // The startup script lives in its own scope, so its welcome-box answer ends before the
        // scripts below are set up.
        CTestScript script;
        StartWithCounter("41", script);
    }
    const auto raise = [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_RAISE_LAST_NUMBER);
        AfxTestClick(&dlg, IDOK);
    };
    long nPoints = 0;
    {
        CTestScript script;
        script.Dialog(IDD_INVOICE_NUMBER, raise);
        // FailurePointsOf runs the command once with nothing failing and counts the steps that can
        // be made to fail; that run must have stored 42.
        nPoints = FailurePointsOf([&] { Command(c.nCommand); });
        ASSERT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "42");
    }
    ASSERT_GT(nPoints, 0);
    // Each step is tried twice: failing only once, and failing from then on.
    for (long nAt = 1; nAt <= nPoints; ++nAt) {
        for (bool bPersistent : {false, true}) {
            const std::string where = "failing at " + std::to_string(nAt) + (bPersistent ? "+" : "");
            // Before each try the counter goes back to 41 and the second file is removed, so every
            // try starts from the same disk.
            WriteFile(DataFile("Rechnungsnummer1.dat"), "41");
            std::filesystem::remove(DataFile(c.pszSecondFile));
            // A change an earlier failed save could not put back is no part of the next try.
            std::filesystem::remove(DataFile(kChangeJournalName));
            CTestScript script;
            script.Dialog(IDD_INVOICE_NUMBER, raise);
            // One box reports the failure, then the dialog reopens; m_nLastNumber, read from the
            // dialog object, must still be the raised 42 so the user can try again.
            script.MessageBox(IDOK);
            long nShownAgain = 0;
            script.Dialog(IDD_INVOICE_NUMBER, [&](CDialog& dlg) {
                nShownAgain = m_pView->m_dlgInvoiceNumber.m_nLastNumber;
                AfxTestClick(&dlg, IDCANCEL);
            });
            FailingAt(nAt, bPersistent, [&] { Command(c.nCommand); });
            EXPECT_EQ(nShownAgain, 42) << where;
            ASSERT_EQ(script.MessageBoxes().size(), 1u) << where;
            // Find returning 0 means the message begins with that sentence.
            EXPECT_EQ(script.MessageBoxes()[0].strText.Find("Die Rechnungsnummern konnten nicht gespeichert werden!"), 0) << where;
            // A disk that stays full may keep a counter new: the form then reads that one.
            if (bPersistent)
                continue;
            // After a single failure the save is undone: 41 in memory and on disk, and no second
            // file.
            EXPECT_EQ(g_nInvoiceNumber, 41) << where;
            EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "41") << where;
            EXPECT_FALSE(FileExists(DataFile(c.pszSecondFile))) << where;
        }
    }
}

// The test names come from pszName, one for each command that opens the dialog.
INSTANTIATE_TEST_SUITE_P(Table, NumbersNotSaved, ::testing::Values(
    CounterCommandCase{"invoice_number", ID_INVOICE_NUMBER_DLG, "Basis-Rechnungsnummer.dat"},
    CounterCommandCase{"second_counter", ID_SECOND_COUNTER_DLG, "Rechnungsnummer2.dat"}),
    [](const ::testing::TestParamInfo<CounterCommandCase>& info) { return std::string(info.param.pszName); });

}  // namespace
