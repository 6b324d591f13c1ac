// "Rechnungen - Verwalten..." in the running program: the six lists moved and saved, archived
// invoices opened onto the form, and the three delete commands.
#include "ZentavoFixture.h"

#include "suite/ChangeJournal.h"
#include "resources/zentavo/resource.h"

#include "platform/test/accounts.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/driveroot.h"
#include "platform/test/failpoints.h"

#include "tests/settings/FailureSweep.h"
#include "tests/suite/DriveRootFiles.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

using namespace zentavo;

namespace {

const char* const kListFiles[] = {
    "RechnungListenfeldOffeneRechnungen.dat", "RechnungListenfeldBezahlteRechnungen.dat",
    "RechnungListenfeldZahlungserinnerung.dat", "RechnungListenfeldMahnung1.dat",
    "RechnungListenfeldMahnung2.dat", "RechnungListenfeldMahnung3.dat",
};
const std::string kName42 = "Datum 05.06.2026  -  Rechnungsnummer 42";
const std::string kName43 = "Datum 06.06.2026  -  Rechnungsnummer 43";

std::string RecordFile(const std::string& name)
{
    return DataFile("RechnungenVerwalten/" + name + ".dat");
}

std::vector<std::string> ListContents()
{
    std::vector<std::string> contents;
    for (const char* pszName : kListFiles)
        contents.push_back(ReadFile(DataFile(pszName)));
    return contents;
}

// A record of n lines, "line 1" to "line n", with the lines the form parses set to numbers.
std::string RecordOfLines(int nLines)
{
    std::string text;
    for (int n = 1; n <= nLines; ++n) {
        std::string line = "line " + std::to_string(n);
        if (n == 7 || n == 8)
            line = std::to_string(n - 6);
        if (n == 136)
            line = "7.5";
        text += line + "\r\n";
    }
    return text;
}

class InvoiceManager : public ZentavoTest {
protected:
    void SetUp() override
    {
        ZentavoTest::SetUp();
        AnswerWelcomeBox(m_script);
        ASSERT_NE(Start(), nullptr);
    }

    void PutLists(const std::vector<std::string>& contents)
    {
        for (size_t i = 0; i < contents.size(); ++i)
            WriteFile(DataFile(kListFiles[i]), contents[i]);
    }
    // Runs the management command; act works in the open dialog and must end it, and the message
    // boxes it meets get the answers, in order.
    void Manage(std::function<void(CDialog&)> act, std::initializer_list<int> answers = {})
    {
        m_script.Dialog(IDD_INVOICE_MANAGER, std::move(act));
        for (int nAnswer : answers)
            m_script.MessageBox(nAnswer);
        Command(ID_INVOICE_MANAGER_DLG);
    }
    // A click on an entry, and the button timer's next tick.
    static void Choose(CDialog& d, int nListID, int nItem)
    {
        AfxTestClickListItem(&d, nListID, nItem);
        AfxTestAdvanceClock(500);
    }
    static CString TextOf(CDialog& d, int nListID, int nItem)
    {
        return static_cast<CListCtrl*>(d.GetDlgItem(nListID))->GetItemText(nItem, 0);
    }
    static int CountOf(CDialog& d, int nListID)
    {
        return static_cast<CListCtrl*>(d.GetDlgItem(nListID))->GetItemCount();
    }
    std::vector<CString> MessageTexts() const
    {
        std::vector<CString> texts;
        for (const AfxModalRequest& request : m_script.MessageBoxes())
            texts.push_back(request.strText);
        return texts;
    }

    CTestScript m_script;
};

TEST_F(InvoiceManager, MovesEntriesAndWritesTheSixListsWhole)
{
    PutLists({"A\r\nB\r\n", "P", "", "\r\nX\r\n", "", ""});
    Manage([](CDialog& d) {
        EXPECT_EQ(CountOf(d, IDC_LIST_DUNNING_1), 2);
        EXPECT_FALSE(d.GetDlgItem(IDC_MOVE_TO_PAID)->IsWindowEnabled());
        Choose(d, IDC_LIST_OPEN, 1);
        EXPECT_TRUE(d.GetDlgItem(IDC_MOVE_TO_PAID)->IsWindowEnabled());
        AfxTestClick(&d, IDC_MOVE_TO_REMINDER);
        EXPECT_FALSE(d.GetDlgItem(IDC_MOVE_TO_PAID)->IsWindowEnabled());
        // The empty entry moves like any other, to the top of its new list.
        Choose(d, IDC_LIST_DUNNING_1, 0);
        AfxTestClick(&d, IDC_MOVE_TO_OPEN);
        // A second move without a new click moves nothing.
        AfxTestAdvanceClock(500);
        AfxTestClick(&d, IDC_MOVE_TO_PAID);
        // Into its own list: nothing.
        Choose(d, IDC_LIST_PAID, 0);
        AfxTestClick(&d, IDC_MOVE_TO_PAID);
        EXPECT_EQ(TextOf(d, IDC_LIST_OPEN, 0), CString(""));
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    });
    EXPECT_EQ(ListContents(), (std::vector<std::string>{"\r\nA\r\n", "P\r\n", "B\r\n", "X\r\n", "", ""}));
    EXPECT_EQ(g_nFormMode, 6);
    EXPECT_EQ(m_pView->m_strBackToForm, CString(""));
}

// A move of A to the paid list that a kill cut short after its journal is completed before the
// dialog shows the lists: A stands in the paid list only.
TEST_F(InvoiceManager, AMoveCutShortIsCompletedBeforeTheListsAreShown)
{
    PutLists({"A\r\nB\r\n", "P\r\n", "", "", "", ""});
    const CString strJournal = ChangeJournalBytes(kSuiteBasePath, {{kListFiles[0], "B\r\n"}, {kListFiles[1], "P\r\nA\r\n"}});
    WriteFile(DataFile(kChangeJournalName), std::string(strJournal.GetString(), size_t(strJournal.GetLength())));
    Manage([](CDialog& d) {
        EXPECT_EQ(CountOf(d, IDC_LIST_OPEN), 1);
        EXPECT_EQ(TextOf(d, IDC_LIST_OPEN, 0), CString("B"));
        EXPECT_EQ(CountOf(d, IDC_LIST_PAID), 2);
        EXPECT_EQ(TextOf(d, IDC_LIST_PAID, 1), CString("A"));
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    });
    EXPECT_EQ(ListContents(), (std::vector<std::string>{"B\r\n", "P\r\nA\r\n", "", "", "", ""}));
    EXPECT_FALSE(std::filesystem::exists(DataFile(kChangeJournalName)));
}

TEST_F(InvoiceManager, AMissingListIsCreatedEmptyAfterItsWarning)
{
    std::filesystem::remove(DataFile(kListFiles[4]));
    // The lists load before the dialog shows.
    m_script.MessageBox(IDOK);
    Manage([](CDialog& d) { AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE); });
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Fehler: Datei Laden"));
    EXPECT_TRUE(FileExists(DataFile(kListFiles[4])));
    EXPECT_EQ(ReadFile(DataFile(kListFiles[4])), "");
}

// A list that is there but cannot be read keeps its file, and nothing moves into it.
TEST_F(InvoiceManager, AListThatCannotBeReadIsNeverSavedOver)
{
    PutLists({"A\r\n", "", "", "", "", ""});
    std::filesystem::remove(DataFile(kListFiles[2]));
    WriteFile(DataFile(kListFiles[2]) + "/gesperrt", "bleibt");
    m_script.MessageBox(IDOK);
    Manage([](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 0);
        AfxTestClick(&d, IDC_MOVE_TO_REMINDER);
        EXPECT_EQ(CountOf(d, IDC_LIST_OPEN), 1);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDOK});
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].Find("kann aber nicht gelesen werden"), -1);
    EXPECT_NE(texts[1].Find("Zahlungserinnerung"), -1);
    EXPECT_EQ(ReadFile(DataFile(kListFiles[2]) + "/gesperrt"), "bleibt");
    EXPECT_EQ(ReadFile(DataFile(kListFiles[0])), "A\r\n");
}

// A list whose read fails, or one of 2 GB, is a list that cannot be read: the dialog opens with its
// message, the other lists work, and the damaged file stays as it was.
class DamagedInvoiceList : public InvoiceManager, public ::testing::WithParamInterface<FileDamage> {};

TEST_P(DamagedInvoiceList, OpensTheDialogAndTheOtherListsWork)
{
    PutLists({"A\r\n", "", "", "", "", ""});
    PutDamageInPlaceOf(DataFile(kListFiles[2]), GetParam());
    m_script.MessageBox(IDOK);
    bool bOpened = false;
    Manage([&](CDialog& d) {
        bOpened = true;
        Choose(d, IDC_LIST_OPEN, 0);
        AfxTestClick(&d, IDC_MOVE_TO_PAID);
        EXPECT_EQ(CountOf(d, IDC_LIST_PAID), 1);
        EXPECT_EQ(CountOf(d, IDC_LIST_REMINDER), 0);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    });
    EXPECT_TRUE(bOpened);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Fehler: Datei Laden"));
    EXPECT_NE(m_script.MessageBoxes()[0].strText.Find("\"Zahlungserinnerung\" ist vorhanden, kann aber nicht gelesen werden:\n"
                                                      "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\"
                                                      "RechnungListenfeldZahlungserinnerung.dat"),
              -1)
        << m_script.MessageBoxes()[0].strText.GetString();
    EXPECT_EQ(ReadFile(DataFile(kListFiles[0])), "");
    EXPECT_EQ(ReadFile(DataFile(kListFiles[1])), "A\r\n");
    EXPECT_TRUE(GetParam() == FileDamage::ReadError ? std::filesystem::is_symlink(DataFile(kListFiles[2]))
                                                    : std::filesystem::file_size(DataFile(kListFiles[2])) == 2ull << 30);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedInvoiceList, ::testing::Values(FileDamage::ReadError, FileDamage::FarTooLarge),
                         [](const ::testing::TestParamInfo<FileDamage>& info) { return FileDamageName(info.param); });

// A move from the last dunning letter back to the open invoices, and the open list cannot be written
// (a folder stands in its place once the lists are loaded): nothing of the moves is saved and the
// message names the list.
// On a disk that takes no write (remounted read-only), a move cut short cannot be completed: the
// dialog says so as it shows the lists as they were, and a move made then is told as not saved,
// never as one the next opening completes. Writable again, the older move is completed.
TEST_F(InvoiceManager, AMoveCutShortThatCannotBeCompletedIsToldAndPromisesNothing)
{
    PutLists({"A\r\nB\r\n", "P\r\n", "", "", "", ""});
    const CString strJournal = ChangeJournalBytes(kSuiteBasePath, {{kListFiles[0], "B\r\n"}, {kListFiles[1], "P\r\nA\r\n"}});
    WriteFile(DataFile(kChangeJournalName), std::string(strJournal.GetString(), size_t(strJournal.GetLength())));
    AfxArmFailPoints(1, EROFS, true);
    // The first box comes as the dialog reads its lists, before it opens.
    m_script.MessageBox(IDOK);
    Manage([](CDialog& d) {
        EXPECT_EQ(CountOf(d, IDC_LIST_OPEN), 2);
        Choose(d, IDC_LIST_OPEN, 1);
        AfxTestClick(&d, IDC_MOVE_TO_PAID);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDOK});
    AfxArmFailPoints(0, 0, false);
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].Find("unterbrochene Änderung der Daten konnte nicht abgeschlossen werden"), -1) << texts[0];
    EXPECT_NE(texts[0].Find("Die Listen zeigen ihren Stand vor dieser Änderung."), -1) << texts[0];
    EXPECT_EQ(texts[1].Find("Die Verschiebungen wurden nicht gespeichert."), 0) << texts[1];
    EXPECT_EQ(texts[1].Find("beim nächsten Öffnen"), -1) << texts[1];
    EXPECT_EQ(ListContents(), (std::vector<std::string>{"A\r\nB\r\n", "P\r\n", "", "", "", ""}));
    Manage([](CDialog& d) { AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE); });
    EXPECT_EQ(ListContents(), (std::vector<std::string>{"B\r\n", "P\r\nA\r\n", "", "", "", ""}));
}

// A journal that is there but cannot be read (its read fails) is a move cut short that cannot be
// completed: the dialog says so as it shows the lists, and a move made then is not saved.
TEST_F(InvoiceManager, AJournalThatCannotBeReadIsToldAndStopsTheMoves)
{
    PutLists({"A\r\nB\r\n", "P\r\n", "", "", "", ""});
    PutDamageInPlaceOf(DataFile(kChangeJournalName), FileDamage::ReadError);
    m_script.MessageBox(IDOK);
    Manage([](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 1);
        AfxTestClick(&d, IDC_MOVE_TO_PAID);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDOK});
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Find("Eine zuvor unterbrochene Änderung der Daten konnte nicht abgeschlossen werden:\n"), 0) << texts[0];
    EXPECT_NE(texts[0].Find(CString("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\") + kChangeJournalName), -1) << texts[0];
    EXPECT_NE(texts[0].Find("Die Listen zeigen ihren Stand vor dieser Änderung."), -1) << texts[0];
    EXPECT_EQ(texts[1].Find("Die Verschiebungen wurden nicht gespeichert."), 0) << texts[1];
    EXPECT_EQ(ListContents(), (std::vector<std::string>{"A\r\nB\r\n", "P\r\n", "", "", "", ""}));
    EXPECT_TRUE(std::filesystem::is_symlink(DataFile(kChangeJournalName)));
}

TEST_F(InvoiceManager, AListThatCannotBeSavedKeepsTheMovedInvoiceInItsOldList)
{
    PutLists({"", "P\r\n", "", "", "", "D\r\n"});
    Manage([](CDialog& d) {
        Choose(d, IDC_LIST_LAST_DUNNING, 0);
        AfxTestClick(&d, IDC_MOVE_TO_OPEN);
        std::filesystem::remove(DataFile(kListFiles[0]));
        std::filesystem::create_directory(DataFile(kListFiles[0]));
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDOK});
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Find("Fehler beim Öffnen der Datei - Speichern wurde abgebrochen\n"), 0) << texts[0];
    EXPECT_NE(texts[0].Find("Liste \"Offene Rechnungen\""), -1) << texts[0];
    EXPECT_NE(texts[0].Find("Der Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\"
                            "RechnungListenfeldOffeneRechnungen.dat wurde verweigert."),
              -1)
        << texts[0];
    EXPECT_NE(texts[0].Find("Die Verschiebungen wurden nicht gespeichert."), -1) << texts[0];
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Fehler"));
    EXPECT_EQ(ReadFile(DataFile(kListFiles[5])), "D\r\n");
    EXPECT_EQ(ReadFile(DataFile(kListFiles[1])), "P\r\n");
}

// Moves that cross (an invoice into the open list, another out of it), saved with the disk failing
// at each step in turn: once, every list is as it was; from then on, every list is old or every list
// new once the next opening of the lists or start has completed what the save could not put back,
// and every invoice stands in exactly one list.
TEST_F(InvoiceManager, TheCloseFailingAtEachStepOfItsSaveKeepsEveryInvoiceListed)
{
    const std::vector<std::string> before = {"A\r\nB\r\n", "P\r\n", "", "", "", "D\r\n"};
    const auto move = [](CDialog& d) {
        Choose(d, IDC_LIST_LAST_DUNNING, 0);
        AfxTestClick(&d, IDC_MOVE_TO_OPEN);
        Choose(d, IDC_LIST_OPEN, 1);
        AfxTestClick(&d, IDC_MOVE_TO_PAID);
    };
    PutLists(before);
    long nPoints = 0;
    Manage([&](CDialog& d) {
        move(d);
        nPoints = FailurePointsOf([&] { AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE); });
    });
    const std::vector<std::string> saved = {"D\r\nB\r\n", "A\r\nP\r\n", "", "", "", ""};
    ASSERT_EQ(ListContents(), saved);
    ASSERT_GT(nPoints, 6);
    for (long nAt = 1; nAt <= nPoints; ++nAt) {
        for (bool bPersistent : {false, true}) {
            const std::string where = "failing at " + std::to_string(nAt) + (bPersistent ? "+" : "");
            PutLists(before);
            const size_t nSeen = m_script.MessageBoxes().size();
            Manage([&](CDialog& d) {
                move(d);
                FailingAt(nAt, bPersistent, [&] { AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE); });
            }, {IDOK});
            ASSERT_EQ(m_script.MessageBoxes().size(), nSeen + 1) << where;
            EXPECT_EQ(m_script.MessageBoxes().back().strText.Find("Fehler beim Öffnen der Datei - Speichern wurde abgebrochen"), 0)
                << where;
            if (!bPersistent) {
                EXPECT_EQ(ListContents(), before) << where;
                continue;
            }
            FinishJournaledChange(g_strBasePath);
            const std::vector<std::string> after = ListContents();
            EXPECT_TRUE(after == before || after == saved) << where;
            std::string listed;
            for (const std::string& content : after)
                listed += content;
            for (const char* pszEntry : {"A\r\n", "B\r\n", "P\r\n", "D\r\n"}) {
                EXPECT_NE(listed.find(pszEntry), std::string::npos) << pszEntry << " " << where;
                EXPECT_EQ(listed.find(pszEntry), listed.rfind(pszEntry)) << pszEntry << " twice " << where;
            }
        }
    }
}

// A NUL byte inside an entry would end it in the list control and the save would cut the line
// (3,077 bytes became 1,556): the list is refused with a message and its file stays byte for byte,
// and the other lists are saved as usual.
TEST_F(InvoiceManager, AListWithANulByteIsRefusedAndKeptByteForByte)
{
    const std::string damaged = kName42 + "\r\n" + std::string(1500, 'a') + std::string(1, '\0') +
                                std::string(1530, 'b') + "\r\n" + kName43 + "\r\n";
    PutLists({"A\r\n", damaged, "", "", "", ""});
    m_script.MessageBox(IDOK);
    Manage([](CDialog& d) {
        EXPECT_EQ(CountOf(d, IDC_LIST_PAID), 0);
        Choose(d, IDC_LIST_OPEN, 0);
        AfxTestClick(&d, IDC_MOVE_TO_PAID);
        EXPECT_EQ(CountOf(d, IDC_LIST_OPEN), 1);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDOK});
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].Find("enthält in Zeile 2 ein Nullzeichen (Byte 0)"), -1);
    EXPECT_NE(texts[1].Find("Bezahlte Rechnungen"), -1);
    EXPECT_EQ(ReadFile(DataFile(kListFiles[1])), damaged);
    EXPECT_EQ(ReadFile(DataFile(kListFiles[0])), "A\r\n");
}

struct RecordCase {
    const char* pszName;
    int nLines;
    const char* pszLine135;   // gross total
    double dVatRate;
    int nLayoutTaxIdOption;
};

class OpenRecord : public InvoiceManager, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(OpenRecord, PutsItsLinesOntoTheArchivedInvoiceForm)
{
    const RecordCase& c = GetParam();
    PutLists({kName43 + "\r\n" + kName42 + "\r\n", "", "", "", "", ""});
    WriteFile(RecordFile(kName42), RecordOfLines(c.nLines));
    Manage([](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 1);
        AfxTestClick(&d, IDOK);
    });
    CVaroView& view = *m_pView;
    EXPECT_EQ(g_nFormMode, 0);
    EXPECT_EQ(g_bArchivedInvoiceOpened, 1);
    EXPECT_EQ(view.m_form.m_strCustomerName, CString("line 1"));
    EXPECT_EQ(g_strInvoiceNumberLine, CString("line 5"));
    EXPECT_EQ(view.m_form.m_strDescLine1[0], c.nLines >= 13 ? CString("line 13") : CString(""));
    EXPECT_EQ(view.m_form.m_strDescLine2[23], c.nLines >= 60 ? CString("line 60") : CString(""));
    EXPECT_EQ(g_strGrossTotal, CString(c.pszLine135));
    EXPECT_EQ(g_dVatRate, c.dVatRate);
    EXPECT_EQ(view.m_dlgLayout.m_nTaxIdOption, c.nLayoutTaxIdOption);
    for (BYTE bFlag : {view.m_bDisableNewInvoice, view.m_bDisableLayoutDlg, view.m_bDisableInvoiceNumberDlg,
                       view.m_bDisableReminderDlg, view.m_bDisableManualEntry, view.m_bDisableProductList})
        EXPECT_EQ(bFlag, 1);
    EXPECT_EQ(view.m_bDisableInvoiceForm, 0);
    EXPECT_EQ(view.m_dlgInvoiceManager.m_strArchivedInvoiceShown, CString("OK"));
    // Opening writes the lists back as they were.
    EXPECT_EQ(ReadFile(DataFile(kListFiles[0])), kName43 + "\r\n" + kName42 + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Table, OpenRecord, ::testing::Values(
    RecordCase{"whole_record", 137, "line 135", 7.5, 1},
    RecordCase{"longer_record_read_to_line_137", 150, "line 135", 7.5, 1},
    RecordCase{"short_record", 20, "", 0.0, 1},
    RecordCase{"five_lines", 5, "", 0.0, 0}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.pszName); });

// A record that cannot be read leaves the form as it was: back from the dialog shows the
// management form, not the invoice in memory as an archived one.
TEST_F(InvoiceManager, ARecordThatCannotBeOpenedSetsNothing)
{
    PutLists({kName42 + "\r\n", "", "", "", "", ""});
    Manage([](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 0);
        AfxTestClick(&d, IDOK);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDOK});
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_NE(m_script.MessageBoxes()[0].strText.Find(
                  "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\Datum 05.06.2026  -  "
                  "Rechnungsnummer 42.dat"),
              -1);
    EXPECT_EQ(g_bArchivedInvoiceOpened, 0);
    EXPECT_EQ(g_nFormMode, 6);
    EXPECT_EQ(m_pView->m_dlgInvoiceManager.m_strArchivedInvoiceShown, CString(""));
    EXPECT_EQ(m_pView->m_dlgInvoiceManager.m_strBackToForm, CString("NO"));
}

// A record of 2 GB is not opened as an empty invoice: it is a record that cannot be opened, at once.
TEST_F(InvoiceManager, AFarTooLargeRecordIsOneThatCannotBeOpened)
{
    PutLists({kName42 + "\r\n", "", "", "", "", ""});
    PutFarTooLargeInPlaceOf(RecordFile(kName42));
    const auto start = std::chrono::steady_clock::now();
    Manage([](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 0);
        AfxTestClick(&d, IDOK);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDOK});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Rechnung öffnen..."));
    EXPECT_NE(m_script.MessageBoxes()[0].strText.Find("Die gespeicherte Rechnung kann nicht geöffnet werden:"), -1);
    EXPECT_EQ(g_bArchivedInvoiceOpened, 0);
    EXPECT_EQ(g_nFormMode, 6);
}

TEST_F(InvoiceManager, OpeningWithoutAChosenEntryAsksForOne)
{
    PutLists({kName42 + "\r\n", "", "", "", "", ""});
    WriteFile(RecordFile(kName42), RecordOfLines(137));
    Manage([](CDialog& d) {
        AfxTestClick(&d, IDOK);
        Choose(d, IDC_LIST_OPEN, 0);
        AfxTestClick(&d, IDOK);
    }, {IDOK});
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strText, CString("Bitte wählen Sie zuerst eine Zeile aus."));
    EXPECT_EQ(g_nFormMode, 0);
    EXPECT_EQ(m_pView->m_form.m_strCustomerName, CString("line 1"));
}

// An entry that would lead out of the archive folder, or is longer than any record name, opens
// and deletes nothing and stays; it is refused at once, however long.
struct HostileCase {
    const char* pszName;
    UINT nButton;
    bool bAsksFirst;
    std::string entry;
    const char* pszReason;
};

class HostileEntry : public InvoiceManager, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileEntry, IsRefusedWithOneMessageAndStays)
{
    const HostileCase& c = GetParam();
    PutLists({c.entry + "\r\n", "", "", "", "", ""});
    const std::string vat = ReadFile(DataFile("Mwst.dat"));
    const auto act = [&c](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 0);
        const auto start = std::chrono::steady_clock::now();
        AfxTestClick(&d, c.nButton);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
        EXPECT_EQ(CountOf(d, IDC_LIST_OPEN), 1);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    };
    if (c.bAsksFirst)
        Manage(act, {IDYES, IDOK});
    else
        Manage(act, {IDOK});
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), c.bAsksFirst ? 2u : 1u);
    EXPECT_NE(texts.back().Find("ist kein Name einer gespeicherten Rechnung"), -1);
    EXPECT_NE(texts.back().Find(c.pszReason), -1);
    EXPECT_EQ(ReadFile(DataFile("Mwst.dat")), vat);
    EXPECT_EQ(ReadFile(DataFile(kListFiles[0])), c.entry + "\r\n");
    EXPECT_EQ(g_bArchivedInvoiceOpened, 0);
}

const char kLeadsOut[] = "er enthält \\, /, *, ? oder ..";
const char kTooLong[] = "er ist länger als jeder Name";

INSTANTIATE_TEST_SUITE_P(Table, HostileEntry, ::testing::Values(
    HostileCase{"open", IDOK, false, "..\\Mwst", kLeadsOut},
    HostileCase{"delete", IDC_DELETE_INVOICE, true, "..\\Mwst", kLeadsOut},
    HostileCase{"open_a_megabyte", IDOK, false, std::string(1 << 20, 'x'), kTooLong},
    HostileCase{"delete_a_megabyte", IDC_DELETE_INVOICE, true, std::string(1 << 20, 'x'), kTooLong}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.pszName); });

// A record that is a link out of the archive is no stored invoice: the file is named, not the entry blamed.
TEST_F(InvoiceManager, ARecordLinkedOutOfTheArchiveIsNamedAsNoStoredInvoice)
{
    PutLists({kName42 + "\r\n", "", "", "", "", ""});
    std::filesystem::create_symlink(DataFile("Mwst.dat"), RecordFile(kName42));
    const std::string vat = ReadFile(DataFile("Mwst.dat"));
    Manage([](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 0);
        AfxTestClick(&d, IDOK);
        EXPECT_EQ(CountOf(d, IDC_LIST_OPEN), 1);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDOK});
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], CString("Die Datei\n"
                                "\n"
                                "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\") +
                            kName42.c_str() +
                            ".dat\n"
                            "\n"
                            "ist keine gespeicherte Rechnung (sie verweist auf eine Datei\n"
                            "außerhalb des Ordners der gespeicherten Rechnungen).\n"
                            "Es wird keine Datei geöffnet oder gelöscht; der Eintrag bleibt in der Liste.");
    EXPECT_EQ(ReadFile(DataFile("Mwst.dat")), vat);
    EXPECT_EQ(ReadFile(DataFile(kListFiles[0])), kName42 + "\r\n");
    EXPECT_EQ(g_bArchivedInvoiceOpened, 0);
}

TEST_F(InvoiceManager, DeletesTheChosenInvoice)
{
    PutLists({kName42 + "\r\n" + kName43 + "\r\n", "", "", "", "", ""});
    WriteFile(RecordFile(kName42), "record");
    WriteFile(RecordFile(kName43), "record");
    Manage([](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 0);
        AfxTestClick(&d, IDC_DELETE_INVOICE);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDYES});
    EXPECT_FALSE(FileExists(RecordFile(kName42)));
    EXPECT_TRUE(FileExists(RecordFile(kName43)));
    EXPECT_EQ(ReadFile(DataFile(kListFiles[0])), kName43 + "\r\n");
}

TEST_F(InvoiceManager, DeletesAllPaidInvoicesAndKeepsARefusedEntry)
{
    PutLists({kName43 + "\r\n", kName42 + "\r\n../Mwst\r\n", "", "", "", ""});
    WriteFile(RecordFile(kName42), "record");
    WriteFile(RecordFile(kName43), "record");
    Manage([](CDialog& d) {
        AfxTestClick(&d, IDC_DELETE_PAID_INVOICES);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDYES, IDOK});
    EXPECT_FALSE(FileExists(RecordFile(kName42)));
    EXPECT_TRUE(FileExists(RecordFile(kName43)));
    EXPECT_TRUE(FileExists(DataFile("Mwst.dat")));
    EXPECT_EQ(ListContents(), (std::vector<std::string>{kName43 + "\r\n", "../Mwst\r\n", "", "", "", ""}));
}

// After another account's restore its data folder is that account's, and its link in the archive's
// place leads into the user's private folder: the paid list's lines name no record there, nothing
// is deleted, and the lines stay.
TEST_F(InvoiceManager, APaidListNamesNoFileBehindAnotherAccountsArchiveLink)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root acts as a user here";
    const std::string privat = AfxTestDriveRoot() + "/Privat";
    for (const char* pszName : {"Notiz1", "Kontonummer"})
        WriteFile(privat + "/" + pszName + ".dat", std::string("geheim ") + pszName);
    AfxTestShareTree(privat, kTestUserAccount);
    ASSERT_EQ(chmod(privat.c_str(), 0700), 0);
    PutLists({"", "Notiz1\r\nKontonummer\r\n", "", "", "", ""});
    std::filesystem::remove_all(DataFile("RechnungenVerwalten"));
    std::filesystem::create_directory_symlink(privat, DataFile("RechnungenVerwalten"));
    AfxTestShareTree(DataFile(""), kTestOtherAccount);
    {
        CTestActingAs user(kTestUserAccount);
        Manage([](CDialog& d) {
            AfxTestClick(&d, IDC_DELETE_PAID_INVOICES);
            EXPECT_EQ(CountOf(d, IDC_LIST_PAID), 2);
            AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
        }, {IDYES, IDOK});
    }
    const std::vector<CString> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].Find("Die Datei\n\nC:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten\\Notiz1.dat\n\n"
                            "ist keine gespeicherte Rechnung (sie verweist auf eine Datei\n"), 0);
    for (const char* pszName : {"Notiz1", "Kontonummer"})
        EXPECT_EQ(ReadFile(privat + "/" + pszName + ".dat"), std::string("geheim ") + pszName);
    EXPECT_EQ(ReadFile(DataFile(kListFiles[1])), "Notiz1\r\nKontonummer\r\n");
}

TEST_F(InvoiceManager, DeletingEverythingLeavesEmptyListsAndThePlaceholder)
{
    PutLists({kName43 + "\r\n", kName42 + "\r\n", "a\r\n", "b\r\n", "c\r\n", "d\r\n"});
    WriteFile(RecordFile(kName42), "record");
    Manage([](CDialog& d) {
        AfxTestClick(&d, IDC_DELETE_ALL_INVOICES);
        EXPECT_FALSE(d.GetDlgItem(IDC_DELETE_ALL_INVOICES)->IsWindowEnabled());
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDYES});
    EXPECT_EQ(ListContents(), std::vector<std::string>(6, ""));
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(DataFile("RechnungenVerwalten")))
        names.push_back(item.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"dummy.dat"});
}

TEST_F(InvoiceManager, EscapeAndTheCloseBoxDoNotLeave)
{
    Manage([](CDialog& d) {
        AfxTestKey(&d, 0, VK_ESCAPE);
        AfxTestCloseBox(&d);
        EXPECT_TRUE(d.IsWindowVisible());
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    });
    EXPECT_EQ(g_nFormMode, 6);
}

}  // namespace

namespace {

// With no entry chosen the open button is disabled; Enter then opens nothing and does not leave.
TEST_F(InvoiceManager, EnterWithoutAChoiceDoesNotLeave)
{
    PutLists({kName42 + "\r\n", "", "", "", "", ""});
    Manage([](CDialog& d) {
        AfxTestAdvanceClock(500);
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        AfxTestKey(&d, 0, VK_RETURN);
        EXPECT_NE(g_nFormMode, 6);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    });
    EXPECT_EQ(g_nFormMode, 6);
}

}  // namespace

namespace {

const int kListIDs[] = {IDC_LIST_OPEN, IDC_LIST_PAID, IDC_LIST_REMINDER,
                        IDC_LIST_DUNNING_1, IDC_LIST_DUNNING_2, IDC_LIST_LAST_DUNNING};
const int kMoveButtonIDs[] = {IDC_MOVE_TO_OPEN, IDC_MOVE_TO_PAID, IDC_MOVE_TO_REMINDER,
                              IDC_MOVE_TO_DUNNING_1, IDC_MOVE_TO_DUNNING_2, IDC_MOVE_TO_LAST_DUNNING};
const char kDeleteQuestion[] = "Wollen Sie die ausgewählte Rechnung wirklich löschen? \n  \n";

std::string InvoiceName(int nNumber)
{
    return "Datum 0" + std::to_string(nNumber) + ".06.2026  -  Rechnungsnummer " + std::to_string(nNumber);
}

// No list keeps a selection the user cannot see, and once the button timer has looked, the buttons
// that work on a chosen entry are off.
void ExpectNothingChosen(CDialog& d)
{
    for (int nListID : kListIDs)
        EXPECT_EQ(static_cast<CListCtrl*>(d.GetDlgItem(nListID))->GetNextItem(-1, LVNI_SELECTED), -1) << nListID;
    AfxTestAdvanceClock(500);
    for (int nID : {IDOK, IDC_DELETE_INVOICE})
        EXPECT_FALSE(d.GetDlgItem(nID)->IsWindowEnabled()) << nID;
    for (int nID : kMoveButtonIDs)
        EXPECT_FALSE(d.GetDlgItem(nID)->IsWindowEnabled()) << nID;
}

// Five open invoices, the record of number 3 gone: deleting 3 removes its entry only, and the same
// button pressed again asks and deletes nothing, not invoice 4.
TEST_F(InvoiceManager, ADeleteWithoutItsRecordLeavesTheNextInvoiceAlone)
{
    std::string open;
    for (int n = 1; n <= 5; ++n) {
        open += InvoiceName(n) + "\r\n";
        if (n != 3)
            WriteFile(RecordFile(InvoiceName(n)), "Rechnung " + std::to_string(n) + "\r\n" + RecordOfLines(137));
    }
    PutLists({open, "", "", "", "", ""});
    Manage([](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 2);
        AfxTestClick(&d, IDC_DELETE_INVOICE);
        EXPECT_EQ(CountOf(d, IDC_LIST_OPEN), 4);
        AfxTestClick(&d, IDC_DELETE_INVOICE);
        EXPECT_EQ(CountOf(d, IDC_LIST_OPEN), 4);
        ExpectNothingChosen(d);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDYES, IDYES});
    EXPECT_EQ(MessageTexts(), (std::vector<CString>{kDeleteQuestion, kDeleteQuestion}));
    for (int n : {1, 2, 4, 5})
        EXPECT_EQ(ReadFile(RecordFile(InvoiceName(n))), "Rechnung " + std::to_string(n) + "\r\n" + RecordOfLines(137)) << n;
    EXPECT_EQ(ReadFile(DataFile(kListFiles[0])),
              InvoiceName(1) + "\r\n" + InvoiceName(2) + "\r\n" + InvoiceName(4) + "\r\n" + InvoiceName(5) + "\r\n");
}

// After a move the source list has no selection: opening asks for a row, and opens no record.
TEST_F(InvoiceManager, AMoveLeavesNoSelectionToOpen)
{
    PutLists({kName42 + "\r\n" + kName43 + "\r\n", "", "", "", "", ""});
    WriteFile(RecordFile(kName42), RecordOfLines(137));
    WriteFile(RecordFile(kName43), RecordOfLines(137));
    Manage([](CDialog& d) {
        Choose(d, IDC_LIST_OPEN, 0);
        AfxTestClick(&d, IDC_MOVE_TO_PAID);
        AfxTestClick(&d, IDOK);
        EXPECT_TRUE(d.IsWindowVisible());
        ExpectNothingChosen(d);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    }, {IDOK});
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strText, CString("Bitte wählen Sie zuerst eine Zeile aus."));
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, CString("Eingaben bearbeiten..."));
    EXPECT_EQ(ListContents(), (std::vector<std::string>{kName43 + "\r\n", kName42 + "\r\n", "", "", "", ""}));
}

// In each of the six lists, of two entries the first is deleted or moved to the next list: none is
// selected afterwards.
enum class EntryLeaves { Deleted, Moved };

class InvoiceListSelection : public InvoiceManager, public ::testing::WithParamInterface<std::tuple<int, EntryLeaves>> {};

TEST_P(InvoiceListSelection, KeepsNoSelectionAfterTheEntryLeaves)
{
    const auto [nList, leaves] = GetParam();
    std::vector<std::string> lists(6);
    for (int i = 0; i < 6; ++i) {
        for (int n : {2 * i + 1, 2 * i + 2}) {
            lists[size_t(i)] += InvoiceName(n) + "\r\n";
            WriteFile(RecordFile(InvoiceName(n)), RecordOfLines(137));
        }
    }
    PutLists(lists);
    const bool bDeleted = leaves == EntryLeaves::Deleted;
    const auto act = [nList = nList, bDeleted](CDialog& d) {
        Choose(d, kListIDs[nList], 0);
        AfxTestClick(&d, bDeleted ? IDC_DELETE_INVOICE : kMoveButtonIDs[(nList + 1) % 6]);
        EXPECT_EQ(CountOf(d, kListIDs[nList]), 1);
        ExpectNothingChosen(d);
        AfxTestClick(&d, IDC_BACK_TO_INVOICE_PAGE);
    };
    if (bDeleted)
        Manage(act, {IDYES});
    else
        Manage(act);
    EXPECT_EQ(FileExists(RecordFile(InvoiceName(2 * nList + 1))), !bDeleted);
    EXPECT_TRUE(FileExists(RecordFile(InvoiceName(2 * nList + 2))));
}

INSTANTIATE_TEST_SUITE_P(Table, InvoiceListSelection,
                         ::testing::Combine(::testing::Range(0, 6), ::testing::Values(EntryLeaves::Deleted, EntryLeaves::Moved)),
                         [](const ::testing::TestParamInfo<std::tuple<int, EntryLeaves>>& info) {
                             return "list_" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == EntryLeaves::Deleted ? "_delete" : "_move");
                         });

}  // namespace
