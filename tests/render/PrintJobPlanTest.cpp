// The print command into the PDF target, through a view holding the form: which forms it refuses,
// the pages and copy labels of every plan, the one test that decides on page 2, and what a
// cancelled or failed job leaves in the view.
#include "PaperFixture.h"

#include "render/LineSlotsInUse.h"

#include "platform/core/afxpath.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestlook.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/failingpdf.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>

using namespace zentavo;

namespace {

const char kCopyLabel[] = "Kopie für Ihre Unterlagen";

class PrintPlan : public PaperFixture {
protected:
    void SetUp() override
    {
        PaperFixture::SetUp();
        FillInvoice();
        g_strInvoiceNumberLine = "Rechnungsnummer: 1000";
    }

    // Each page as "R" (invoice page 1), "S2" (page 2) or "B" (a letter), with "+K" when it
    // carries the copy label; "-" for a page without any of them.
    std::vector<std::string> PageKinds() const
    {
        std::vector<std::string> kinds;
        for (const std::vector<PdfWord>& words : PageWords()) {
            const std::string strText = PageText(words);
            std::string strKind = strText.find("RECHNUNG") != std::string::npos      ? "R"
                                  : strText.find("Seite 2 /") != std::string::npos   ? "S2"
                                  : strText.find("Fälligkeitsdatum:") != std::string::npos ? "B"
                                                                                       : "-";
            if (strText.find(kCopyLabel) != std::string::npos)
                strKind += "+K";
            kinds.push_back(strKind);
        }
        return kinds;
    }
};

struct PlanCase {
    const char* pszName;
    int nFormMode;
    int nExtraSlot;   // a further line in this slot; -1: rows 1 to 3 only
};

class PrintPlanTable : public PrintPlan, public ::testing::WithParamInterface<PlanCase> {};

// Copies 0 to 7: 0 prints one copy, more than five print five; a copy of an invoice that uses
// slots 8 to 23 has two pages, a letter always one; copies 2 to 5 carry the label, but not the
// one-page reprint of an archived invoice.
TEST_P(PrintPlanTable, PagesAndCopyLabelsOfEveryCopiesSetting)
{
    const PlanCase& c = GetParam();
    if (c.nExtraSlot >= 0)
        FillSlot(c.nExtraSlot, "Zuschnitt", "1 pauschal", "20,00 €", "20,00 €");
    if (c.nFormMode >= 2)
        ConfirmReminder(c.nFormMode);
    g_nFormMode = c.nFormMode;
    const BOOL bLetter = c.nFormMode >= 2;
    const BOOL bTwoPages = !bLetter && c.nExtraSlot >= 8;
    for (int nCopies = 0; nCopies <= 7; ++nCopies) {
        m_pView->m_form.m_nCopies = nCopies;
        Print();
        std::vector<std::string> expected;
        for (int nCopy = 1; nCopy <= std::clamp(nCopies, 1, 5); ++nCopy) {
            const std::string strLabel = nCopy >= 2 && (c.nFormMode != 0 || bTwoPages) ? "+K" : "";
            expected.push_back((bLetter ? "B" : "R") + strLabel);
            if (bTwoPages)
                expected.push_back("S2" + strLabel);
        }
        EXPECT_EQ(PageKinds(), expected) << c.pszName << ", copies " << nCopies;
        EXPECT_EQ(m_pView->m_form.m_nCopies, nCopies) << "the setting stays as it is";
    }
    EXPECT_TRUE(m_boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Plans, PrintPlanTable,
                         ::testing::Values(PlanCase{"invoice_rows_1_to_3", 1, -1},
                                           PlanCase{"invoice_row_10", 1, 9},
                                           PlanCase{"invoice_row_14_only_on_page_2", 1, 13},
                                           PlanCase{"archived_rows_1_to_3", 0, -1},
                                           PlanCase{"archived_row_10", 0, 9},
                                           PlanCase{"archived_row_24", 0, 23},
                                           PlanCase{"first_dunning_rows_1_to_3", 3, -1},
                                           PlanCase{"first_dunning_invoice_with_row_10", 3, 9},
                                           PlanCase{"payment_reminder_invoice_with_row_20", 2, 19}),
                         [](const auto& info) { return std::string(info.param.pszName); });

struct SlotCase {
    const char* pszName;
    int nSlot;
    const char* pszDescription;
    const char* pszQtyUnit;
    const char* pszUnitPrice;
    BOOL bInUse;
};

class SlotsInUse : public PrintPlan, public ::testing::WithParamInterface<SlotCase> {};

// One test decides for the page plan, the printed page 1 and the screen's page 1 alike.
TEST_P(SlotsInUse, DecideThePagesAndWhereTheTotalsStand)
{
    const SlotCase& c = GetParam();
    m_pView->m_form.m_strDescLine1[c.nSlot] = c.pszDescription;
    m_pView->m_form.m_strQtyUnit[c.nSlot] = c.pszQtyUnit;
    m_pView->m_form.m_strUnitPrice[c.nSlot] = c.pszUnitPrice;
    EXPECT_EQ(SlotsEightToTwentyThreeInUse(m_pView->m_form), c.bInUse);
    m_pView->m_form.m_nCopies = 1;

    const Calls screen = Paint();
    EXPECT_EQ(HasText(screen, "Betrag ohne Mehrwertsteuer:"), !c.bInUse) << "screen";
    EXPECT_EQ(HasText(screen, "148,75 €"), !c.bInUse) << "screen";

    Print();
    ASSERT_EQ(Pages(), c.bInUse ? 2 : 1);
    const std::vector<PdfWord> page1 = Words(1);
    EXPECT_EQ(FindPhrase(page1, "Betrag ohne Mehrwertsteuer:").bFound, !c.bInUse);
    EXPECT_EQ(FindPhrase(page1, "148,75 €").bFound, !c.bInUse);
    EXPECT_EQ(FindPhrase(page1, "Bankverbindung:").bFound, !c.bInUse);
    if (c.bInUse) {
        const std::vector<PdfWord> page2 = Words(2);
        EXPECT_TRUE(FindPhrase(page2, "Betrag ohne Mehrwertsteuer:").bFound);
        EXPECT_TRUE(FindPhrase(page2, "148,75 €").bFound);
        // Page 2 drew and cleared the flag page 1 set.
        EXPECT_EQ(m_pView->m_form.m_bPrintPage2Pending, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Slots, SlotsInUse,
    ::testing::Values(SlotCase{"empty_rows_keep_their_blank_quantity", 8, "", " ", "", FALSE},
                      SlotCase{"an_empty_quantity_text_counts_as_empty", 11, "", "", "", FALSE},
                      SlotCase{"row_8_is_page_1s_last_with_totals", 7, "Leiste", "2 Stk", "3,00 €", FALSE},
                      SlotCase{"description_in_row_9", 8, "Zuschnitt", " ", "", TRUE},
                      SlotCase{"unit_price_in_row_12", 11, "", " ", "3,00 €", TRUE},
                      SlotCase{"quantity_in_row_11", 10, "", "2 Stk", "", TRUE},
                      SlotCase{"unit_without_quantity_in_row_10", 9, "", " Stk", "", TRUE},
                      SlotCase{"description_in_row_13", 12, "Dachlatte", "", "", TRUE},
                      SlotCase{"unit_price_in_row_24", 23, "", "", "1,10 €", TRUE}),
    [](const auto& info) { return std::string(info.param.pszName); });

// A letter's refusal around its name, twice.
const CString kLetterRefusal[] = {"HINWEIS:\nDie ",
                                  " enthält noch keine Beträge!\n\n"
                                  "Füllen Sie zuerst den >>Dialog: Zahlungserinnerung\n"
                                  "oder Mahnungen<< aus.\n"
                                  "Die ",
                                  " wird nicht gedruckt!\n"};

struct RefusalCase {
    const char* pszName;
    int nFormMode;
    int bArchivedInvoiceOpened;
    BOOL bFirstUnitPrice;      // slot 0 of the invoice in memory has its unit price
    BOOL bReminderConfirmed;   // the letter's amounts from a confirmed reminder dialog
    BOOL bRefused;
};

class PrintRefusal : public PrintPlan, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrintRefusal, FormsWithoutTheirDataAreNotPrinted)
{
    const RefusalCase& c = GetParam();
    if (c.bReminderConfirmed)
        ConfirmReminder(c.nFormMode);
    g_nFormMode = c.nFormMode;
    g_bArchivedInvoiceOpened = c.bArchivedInvoiceOpened;
    if (!c.bFirstUnitPrice)
        m_pView->m_form.m_strUnitPrice[0] = "";
    Print();
    if (!c.bRefused) {
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(Pages(), 2);
        return;
    }
    ASSERT_EQ(m_boxes.size(), 1u);
    if (c.nFormMode >= 2 && c.nFormMode <= 5) {
        // A letter is refused by its own name, in a sentence as in the caption.
        const char* const letters[] = {"Zahlungserinnerung", "1. Mahnung", "2. Mahnung", "Letzte Mahnung"};
        const char* const inSentence[] = {"Zahlungserinnerung", "1. Mahnung", "2. Mahnung", "letzte Mahnung"};
        const CString strLetter = inSentence[c.nFormMode - 2];
        EXPECT_EQ(m_boxes[0].strText, kLetterRefusal[0] + strLetter + kLetterRefusal[1] + strLetter + kLetterRefusal[2]);
        EXPECT_EQ(m_boxes[0].strCaption, CString(letters[c.nFormMode - 2]) + " drucken...");
    } else {
        EXPECT_EQ(m_boxes[0].strText, CString("HINWEIS:                                        \n"
                                              "Es befinden sich keine Daten in der Rechnung!   \n"
                                              "                                                \n"
                                              "Die Rechnung wird nicht gedruckt!               \n"));
        EXPECT_EQ(m_boxes[0].strCaption, CString("Rechnung drucken..."));
    }
    EXPECT_EQ(m_boxes[0].nType, UINT(MB_ICONINFORMATION | MB_OK));
    EXPECT_EQ(Pages(), 0);
    EXPECT_EQ(g_nPrintPageSingle + g_nPrintPageDouble, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PrintRefusal,
    ::testing::Values(RefusalCase{"invoice", 1, 0, TRUE, FALSE, FALSE},
                      RefusalCase{"invoice_without_first_unit_price", 1, 0, FALSE, FALSE, TRUE},
                      RefusalCase{"archived_invoice", 0, 1, TRUE, FALSE, FALSE},
                      RefusalCase{"archived_invoice_without_first_unit_price", 0, 1, FALSE, FALSE, TRUE},
                      RefusalCase{"management_form", 6, 0, TRUE, FALSE, TRUE},
                      RefusalCase{"management_form_after_an_opened_invoice", 6, 1, TRUE, FALSE, TRUE},
                      RefusalCase{"payment_reminder_before_its_dialog", 2, 0, TRUE, FALSE, TRUE},
                      RefusalCase{"first_dunning_letter_before_its_dialog", 3, 0, TRUE, FALSE, TRUE},
                      RefusalCase{"second_dunning_letter_before_its_dialog", 4, 0, FALSE, FALSE, TRUE},
                      RefusalCase{"last_dunning_letter_before_its_dialog", 5, 0, TRUE, FALSE, TRUE},
                      RefusalCase{"confirmed_letter", 5, 0, TRUE, TRUE, FALSE},
                      RefusalCase{"confirmed_letter_of_an_empty_invoice", 4, 0, FALSE, TRUE, FALSE}),
    [](const auto& info) { return std::string(info.param.pszName); });

// The open refusal shows each of its lines on one row of its own, the longest letter's name too.
TEST_F(PrintPlan, ALettersRefusalShowsEachLineOnOneRow)
{
    AfxSetModalHook(nullptr);
    for (int nFormMode = 2; nFormMode <= 5; ++nFormMode) {
        g_nFormMode = nFormMode;
        CString strText;
        CString strRows;
        CTestScript script;
        script.Live(AfxModalKind::MessageBox, [&] {
            strRows = AfxTestMessageBoxRows();
            AfxTestKey(nullptr, 0, VK_RETURN);
        });
        Print();
        ASSERT_EQ(script.MessageBoxes().size(), 1u) << nFormMode;
        EXPECT_EQ(strRows, script.MessageBoxes()[0].strText) << nFormMode;
    }
}

// A job that ends early leaves no document and nothing marked printed: the next paint shows no
// "Gedruckt" stamp and no workflow guide, the drawn number stays drawn, a new invoice stays
// refused, and a letter keeps its amounts.
// (The main view's own end of such a job is tested with the shell's end of printing.)
struct EndCase {
    const char* pszName;
    int nFormMode;
    BOOL bCancel;   // else the document cannot be started
};

class EarlyEnd : public PrintPlan, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EarlyEnd, LeavesTheViewAsBefore)
{
    const EndCase& c = GetParam();
    if (c.nFormMode >= 2)
        ConfirmReminder(c.nFormMode);
    g_nFormMode = c.nFormMode;
    g_strNumberDrawnUnprinted = "Ja";
    g_strNewInvoiceAllowed = "Nein";
    g_strInvoicePrinted = "NO";
    g_strReminderPrinted = "NO";
    m_pView->m_form.m_nCopies = 3;
    if (c.bCancel) {
        // "Abbrechen" in the status box while page 1 prints.
        QTimer::singleShot(0, [] { AfxTestCancelPrinting(); });
    } else {
        setenv("ZENTAVO_PRINT_TO_PDF", "/nonexistent-folder/druck.pdf", 1);
    }
    Print();
    EXPECT_EQ(Pages(), 0);
    if (c.bCancel) {
        EXPECT_TRUE(m_boxes.empty());
    } else {
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].strText, CString("Der Druckauftrag konnte nicht gestartet werden.\n\n"
                                              "Z:\\nonexistent-folder\\druck.pdf ist nicht erreichbar, "
                                              "weil ein Ordner auf seinem Pfad fehlt."));
    }
    EXPECT_EQ(g_strInvoicePrinted, CString("NO"));
    EXPECT_EQ(g_strReminderPrinted, CString("NO"));
    EXPECT_NE(g_strPrintFinished, CString("OK"));
    EXPECT_EQ(g_strNumberDrawnUnprinted, CString("Ja"));
    EXPECT_EQ(g_strNewInvoiceAllowed, CString("Nein"));
    if (c.nFormMode >= 2) {
        EXPECT_EQ(g_strReminderTotal, CString("154,99 €"));
        EXPECT_EQ(m_pView->m_form.m_strReminderDueDate, CString("30.12.2026"));
    }
    const Calls calls = Paint();
    const std::vector<Blit> blits = Blits(calls);
    EXPECT_TRUE(std::none_of(blits.begin(), blits.end(), [](const Blit& b) { return b.cx == 200; }))
        << "no printed stamp";
    EXPECT_FALSE(HasText(calls, ">> Rechnung Drucken"));
}

INSTANTIATE_TEST_SUITE_P(Jobs, EarlyEnd,
                         ::testing::Values(EndCase{"cancelled_invoice", 1, TRUE}, EndCase{"failed_invoice", 1, FALSE},
                                           EndCase{"cancelled_letter", 3, TRUE}, EndCase{"failed_letter", 5, FALSE}),
                         [](const auto& info) { return std::string(info.param.pszName); });

class FailingPdfTarget : public PrintPlan, public ::testing::WithParamInterface<std::tuple<int, PdfTargetFailure>> {};

// The invoice, its reprint and every letter: a PDF file that cannot be written, refused at the
// start or failing at its end, is told with the print's reason, and what stood in its place stays.
TEST_P(FailingPdfTarget, IsToldAndLeavesWhatStoodThere)
{
    const auto [nFormMode, failure] = GetParam();
    if (!CTestFailingPdf::CanMake(failure))
        GTEST_SKIP() << "only root makes another account's link here";
    if (nFormMode >= 2)
        ConfirmReminder(nFormMode);
    g_nFormMode = nFormMode;
    const std::filesystem::path target = m_dir.filePath("Ausdrucke/Rechnung.pdf").toStdString();
    setenv("ZENTAVO_PRINT_TO_PDF", target.c_str(), 1);
    CTestFailingPdf failing(target, failure);
    Print();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].strText, failing.Message());
    EXPECT_TRUE(failing.LeftAsItWas());
}

INSTANTIATE_TEST_SUITE_P(FormModes, FailingPdfTarget,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::ValuesIn(kPdfTargetFailures)),
                         [](const auto& info) {
                             return "mode_" + std::to_string(std::get<0>(info.param)) + "_" +
                                    AfxTestPdfFailureName(std::get<1>(info.param));
                         });

// Without a printer the invoice goes into a PDF file: the chooser proposes the invoice's name in
// the documents folder, and the copies come out as on a printer.
TEST_F(PrintPlan, WithoutAPrinterTheCopiesGoIntoTheChosenPdfFile)
{
    unsetenv("ZENTAVO_PRINT_TO_PDF");
    QTemporaryDir home;
    const char* pszOldConfig = std::getenv("XDG_CONFIG_HOME");
    const bool bOldConfig = pszOldConfig != nullptr;
    const std::string strOldConfig = bOldConfig ? pszOldConfig : "";
    const std::string strOldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.path().toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", home.path().toUtf8().constData(), 1);   // no folders of the user's own
    QDir().mkpath(home.filePath("Documents"));
    std::vector<AfxModalRequest> choosers;
    const std::string strChosen = home.filePath("Rechnung Berger.pdf").toStdString();
    AfxSetModalHook([&](const AfxModalRequest& r, AfxModalAnswer& a) {
        if (r.kind != AfxModalKind::FileDialog)
            return false;
        choosers.push_back(r);
        a.nResult = IDOK;
        a.strValue = AfxWindowsPath(strChosen);
        return true;
    });
    Print();
    setenv("HOME", strOldHome.c_str(), 1);
    if (bOldConfig)
        setenv("XDG_CONFIG_HOME", strOldConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0].strText, AfxWindowsPath(home.filePath("Documents/Rechnung 1000.pdf").toStdString()));
    m_strPdf = strChosen;
    EXPECT_EQ(PageKinds(), (std::vector<std::string>{"R", "R+K"}));
}

} // namespace
