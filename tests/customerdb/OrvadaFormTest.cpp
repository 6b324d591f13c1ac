// The record form of Orvada: start-up, stepping, new / insert / change / delete, the status file.
#include "OrvadaFormFixture.h"
#include "tests/platform/db/OtherDatabaseProcess.h"

#include "customerdb/NewCustomerDatabase.h"
#include "platform/test/accounts.h"
#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestlook.h"
#include "platform/test/afxtestloop.h"
#include "platform/test/failpoints.h"
#include "platform/test/filecontent.h"
#include "suite/ChangeJournal.h"
#include "suite/SuiteFiles.h"

#include <QIcon>
#include <QWidget>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvada;

namespace {

// Expected texts are compared exactly, so the padding blanks before each newline are part of what
// the program must show.
const char kOpenFailed[] = "Datensatz konnte nicht geöffnet werden.      \nDie Datenbank - Datei wurde nicht gefunden!  \n"
                           "                                             \nDie Datei wurde entweder gelöscht oder verschoben. \n"
                           "Wenn Sie eine Datensicherung angelegt haben, \nsollten Sie diese jetzt wiederherstellen.";
const char kNoRows[] = "Der Datensatz wurde geöffnet, aber es waren  \nkeine Zeilen für die Rückgabe verfügbar.     \n";
const char kFirstRowStays[] = "Dies ist der erste Datensatz in der      \nDatenbank.                               \n"
                              "Der erste Datensatz der Datenbank kann   \nnicht gelöscht werden!                   \n"
                              "                                         \nSie können jedoch die Daten im Datensatz \nändern.";
const char kConfirmDelete[] = "Wollen Sie diese Kundendaten wirklich löschen? \n";

// Builds a row in the column order ReadRows returns: the customer number as text, then the seven
// text columns. Index 3 is therefore the street and index 5 the phone.
std::vector<std::string> Row(LONG lNumber, const char* pszName, const char* pszFirstName, const char* pszStreet,
                             const char* pszTown, const char* pszPhone, const char* pszFax, const char* pszEmail)
{
    return {std::to_string(lNumber), pszName, pszFirstName, pszStreet, pszTown, pszPhone, pszFax, pszEmail};
}

std::vector<std::string> Full(LONG lNumber)
{
    CustomerRow c = FullCustomer(lNumber);
    // Every optional column is dereferenced, so this holds only for customers that FullCustomer
    // fills completely.
    return {std::to_string(lNumber), *c.name, *c.firstName, *c.street, *c.town, *c.phone, *c.fax, *c.email};
}

} // namespace

TEST_F(OrvadaFormTest, StartsOnTheFirstRowWithTheFixedTitle)
{
    // Three rows, a stale hand-over file and a broken status: start-up must delete the first and
    // empty the second.
    m_data.CreateDatabase({FullCustomer(1), FullCustomer(2), FullCustomer(3)});
    m_data.WriteFile("Name.dat", "Alt\r\n\r\n\r\n\r\n");
    m_data.WriteFile("SicherungOKDatenbank.dat", "NO");
    Start();
    CString caption;
    m_pFrame->GetWindowText(caption);
    EXPECT_EQ(caption, "Orvada - Datenbank Bereit");
    // The frame is found by its exact title, as another program would find it.
    EXPECT_EQ(FindWindowA(NULL, "Orvada - Datenbank Bereit"), m_pFrame->GetSafeHwnd());
    EXPECT_TRUE(m_pFrame->IsWindowVisible());
    // The frame shows the program's icon 128.
    EXPECT_TRUE(AfxTestHasWindowIcon(m_pFrame));
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), "Kunde 1");
    EXPECT_EQ(Text(IDC_CUSTOMER_EMAIL), "k1@example.org");
    EXPECT_EQ(m_pView->m_nFirstCustomerNumber, 1);
    EXPECT_EQ(m_pView->m_nLastCustomerNumber, 3);
    // On the first of three rows, only next and last are enabled.
    EXPECT_EQ(Navigation(), "0101");
    for (int nID : {IDC_INSERT_CUSTOMER, IDC_SEARCH_NAME_FIRST_NAME, IDC_SEARCH_NAME_FIRST_NAME_PHONE, IDC_CLEAR_SEARCH,
                    IDC_TAKE_SEARCH_INTO_FORM})
        EXPECT_FALSE(Enabled(nID)) << nID;
    EXPECT_EQ(m_data.ReadFile("Name.dat"), std::nullopt);
    EXPECT_EQ(DatabaseState(), "");
    // A normal start shows no box at all.
    EXPECT_TRUE(m_script.Seen().empty());
}

TEST_F(OrvadaFormTest, ASecondInstanceEndsUnseenAndTouchesNothing)
{
    m_data.CreateDatabase({FullCustomer(1)});
    m_data.WriteFile("Name.dat", "Alt\r\n\r\n\r\n\r\n");
    m_data.WriteFile("SicherungOKDatenbank.dat", "NO");
    // The running instance holds the name.
    HANDLE hRunning = CreateMutexA(NULL, TRUE, "KeinDoppelstartDatenbank");
    // ERROR_SUCCESS confirms the name is new here and was not left behind by another test.
    ASSERT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    Start();
    // Pumped once more so that the quit left by the second instance can be seen.
    AfxTestPumpMessages();
    EXPECT_TRUE(AfxTestIsQuitPending());
    EXPECT_FALSE(m_pFrame->IsWindowVisible());
    // Both files keep their earlier content, unlike on a normal start.
    EXPECT_EQ(m_data.ReadFile("Name.dat"), "Alt\r\n\r\n\r\n\r\n");
    EXPECT_EQ(DatabaseState(), "NO");
    EXPECT_TRUE(m_script.Seen().empty());
    CloseHandle(hRunning);
}

// An Orvada the user cannot see (another account's on the shared data folder) or a guard that
// cannot be taken is told, and the start touches nothing either: not the hand-over and status
// files, nor a change of several files that the running programs have in flight.
enum class Obstacle {
    // The order of these enumerators indexes the expected texts in the refused-start test. A new
    // obstacle must go in at the same position in both.
    HeldOnTheDataFolder,
    RuntimeFolderOpenToEveryone,
    LinkForTheLockFile,
    NoLocksForTheRuntimeFolder,
    NoLocksForTheDataFolder,
};

// One refused start: the gtest name, how the start is blocked, and the exit code the pending quit
// must carry.
struct RefusedStart {
    const char* pszName;
    Obstacle obstacle;
    // The exit code is 0 when another account's instance holds the data folder, and 1 when a guard
    // itself cannot be used.
    int nExitCode;
};

const RefusedStart kRefusedStarts[] = {
    {"AnotherAccountsOrvadaOnTheDataFolder", Obstacle::HeldOnTheDataFolder, 0},
    {"RuntimeFolderOpenToEveryone", Obstacle::RuntimeFolderOpenToEveryone, 1},
    {"ALinkInTheLockFilesPlace", Obstacle::LinkForTheLockFile, 1},
    {"ARuntimeFolderWithoutLocks", Obstacle::NoLocksForTheRuntimeFolder, 1},
    {"ADataFolderWithoutLocks", Obstacle::NoLocksForTheDataFolder, 1},
};

class OrvadaRefusedStart : public OrvadaFormTest, public ::testing::WithParamInterface<RefusedStart> {
protected:
    // Resets the fail points before the base TearDown, so the lock failures injected by two cases
    // reach neither the window teardown nor the next test.
    void TearDown() override
    {
        AfxArmFailPoints(0, 0, false);
        OrvadaFormTest::TearDown();
    }
};

TEST_P(OrvadaRefusedStart, IsToldAndTouchesNothing)
{
    m_data.CreateDatabase({FullCustomer(1)});
    m_data.WriteFile("Name.dat", "Alt\r\n\r\n\r\n\r\n");
    m_data.WriteFile("SicherungOKDatenbank.dat", "NO");
    // A change of two files is recorded but not carried out. The start must neither replay it nor
    // drop the journal, so Notiz1.dat must still be absent at the end.
    const CString strJournal = ChangeJournalBytes(kSuiteBasePath, {{"Notiz1.dat", "neu"}, {"Notiz2.dat", "neu"}});
    const std::string journal(strJournal.GetString(), size_t(strJournal.GetLength()));
    m_data.WriteFile(kChangeJournalName, journal);
    const CString strDataFolder = SuiteFolderPath(kSuiteBasePath, SuiteFolder::Data);
    // Path of the data folder's lock file, which the link case replaces.
    const std::string lock = m_data.NativePath(".~KeinDoppelstartDatenbank.lock.zsave");
    // The runtime folder's lock, under its mutex subfolder; its path appears in the ENOLCK text.
    const std::string runtimeLock = m_runtime.Path() + "/mutex/KeinDoppelstartDatenbank.lock";
    HANDLE hRunning = NULL;
    switch (GetParam().obstacle) {
    case Obstacle::HeldOnTheDataFolder:
        // A shared mutex on the data folder stands for the instance of an account the user cannot
        // see.
        hRunning = AfxCreateSharedMutex(strDataFolder, "KeinDoppelstartDatenbank");
        ASSERT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
        break;
    case Obstacle::RuntimeFolderOpenToEveryone:
        // Mode 0777 breaks the rule the expected text states: the runtime folder must be the
        // user's own, with mode 0700.
        ASSERT_EQ(chmod(m_runtime.Path().c_str(), 0777), 0);
        break;
    case Obstacle::LinkForTheLockFile:
        // The lock file's place holds a link to the hand-over file, which must still hold its old
        // content afterwards.
        ASSERT_EQ(symlink(m_data.NativePath("Name.dat").c_str(), lock.c_str()), 0);
        break;
    case Obstacle::NoLocksForTheRuntimeFolder:
        // Lock calls fail with ENOLCK, the code the expected text reports for the runtime folder's
        // lock.
        AfxArmFailPoints(1, ENOLCK, true, {"lock"});
        break;
    case Obstacle::NoLocksForTheDataFolder:
        // Lock calls fail with EOPNOTSUPP, the code reported for the lock file on the data folder.
        AfxArmFailPoints(2, EOPNOTSUPP, true, {"lock"});
        break;
    }
    // Only one box is answered, and the test asserts that exactly one appears.
    m_script.MessageBox(IDOK);
    ASSERT_TRUE(m_app.InitApplication());
    Start();
    AfxTestPumpMessages();
    int nExitCode = -1;
    // The exit code is read from the pending quit and must match the table entry.
    EXPECT_TRUE(AfxTestIsQuitPending(&nExitCode));
    EXPECT_EQ(nExitCode, GetParam().nExitCode);
    EXPECT_FALSE(m_pFrame->IsWindowVisible());
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    // Every refusal uses the same start-up caption; only the text tells the cases apart.
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, "Programmstart...");
    const CString strText = m_script.MessageBoxes()[0].strText;
    const CString strDataLock = "Die Sperrdatei, die einen zweiten Start auf demselben Datenordner verhindert,\n"
                                "ist nicht nutzbar:\n";
    const CString strOnDisk = "\n\nSie liegt auf der Festplatte unter\n" + CString(lock.c_str());
    // Indexed by the obstacle's value, in enumerator order.
    const CString strTold[] = {
        "Das Programm ist bereits geöffnet!     \n"
        "                                       \n"
        "Es kann nur eine Instanz des Programms \n"
        "ausgeführt werden.                     \n",
        "Der Ordner " + AfxWindowsPath(m_runtime.Path()) + ", über den sich die Programme verständigen, ist nicht nutzbar:\n"
        "Der Zugriff auf " + AfxWindowsPath(m_runtime.Path()) + " wurde verweigert.\n\n"
        "Er muss ein Ordner (keine Verknüpfung) Ihres Benutzerkontos sein,\n"
        "den nur Sie lesen und beschreiben dürfen (Modus 0700).",
        strDataLock + "Der Zugriff auf " + strDataFolder + "\\.~KeinDoppelstartDatenbank.lock.zsave wurde verweigert." + strOnDisk
            + "\nIst sie vorhanden, darf sie entfernt werden, solange weder Zentavo noch Orvada\n"
              "auf diesem Datenordner läuft, unter keinem Benutzerkonto.\n\n"
              "Das Programm wird nicht gestartet.",
        "Die Sperrdatei, die einen zweiten Start des Programms verhindert,\n"
        "ist nicht nutzbar:\n"
            + AfxWindowsPath(runtimeLock) + " lässt sich auf diesem Dateisystem nicht sperren: keine Sperren verfügbar (ENOLCK)."
              "\n\nSie liegt auf der Festplatte unter\n" + CString(runtimeLock.c_str()) + "\n\nDas Programm wird nicht gestartet.",
        strDataLock + strDataFolder + "\\.~KeinDoppelstartDatenbank.lock.zsave lässt sich auf diesem Dateisystem nicht sperren: "
                      "Sperren werden nicht unterstützt (EOPNOTSUPP)." + strOnDisk + "\n\nDas Programm wird nicht gestartet.",
    };
    EXPECT_EQ(strText, strTold[int(GetParam().obstacle)]);
    EXPECT_EQ(m_data.ReadFile("Name.dat"), "Alt\r\n\r\n\r\n\r\n");
    EXPECT_EQ(DatabaseState(), "NO");
    // The journal must still be byte for byte what was written.
    EXPECT_EQ(m_data.ReadFile(kChangeJournalName), journal);
    EXPECT_EQ(m_data.ReadFile("Notiz1.dat"), std::nullopt);
    if (hRunning)
        CloseHandle(hRunning);
}

// Test names come from the table's pszName.
INSTANTIATE_TEST_SUITE_P(Table, OrvadaRefusedStart, ::testing::ValuesIn(kRefusedStarts),
                         [](const ::testing::TestParamInfo<RefusedStart>& info) { return std::string(info.param.pszName); });

// Zentavo holds its own guard, on the same data folder: Orvada runs beside it.
TEST_F(OrvadaFormTest, StartsBesideARunningZentavo)
{
    m_data.CreateDatabase({FullCustomer(1)});
    // A mutex under a different name from this program's guard, held both globally and on the data
    // folder, stands for the sibling program. Neither may stop the start.
    HANDLE hZentavo = CreateMutexA(NULL, TRUE, "KeinDoppelstart");
    HANDLE hZentavoOnData = AfxCreateSharedMutex(SuiteFolderPath(kSuiteBasePath, SuiteFolder::Data), "KeinDoppelstart");
    // GetLastError here reflects the shared-mutex call, the last call made.
    ASSERT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    Start();
    AfxTestPumpMessages();
    // The start goes on: no quit is pending, the frame is visible and the status file is emptied.
    EXPECT_FALSE(AfxTestIsQuitPending());
    EXPECT_TRUE(m_pFrame->IsWindowVisible());
    EXPECT_EQ(DatabaseState(), "");
    EXPECT_TRUE(m_script.Seen().empty());
    CloseHandle(hZentavoOnData);
    CloseHandle(hZentavo);
}

TEST_F(OrvadaFormTest, TheCloseBoxIsRefusedButACloseMessageCloses)
{
    m_data.CreateDatabase({FullCustomer(1)});
    Start();
    // The close box alone leaves the frame open and visible.
    AfxTestCloseBox(m_pFrame);
    AfxTestPumpMessages();
    ASSERT_NE(m_app.m_pMainWnd, nullptr);
    EXPECT_TRUE(m_pFrame->IsWindowVisible());

    m_pFrame->PostMessage(WM_CLOSE);
    AfxTestPumpMessages();
    // After the first pump the window is gone; the second pump brings the quit. Closing writes no
    // hand-over file.
    EXPECT_EQ(FindWindowA(NULL, "Orvada - Datenbank Bereit"), nullptr);
    AfxTestPumpMessages();
    EXPECT_TRUE(AfxTestIsQuitPending());
    EXPECT_EQ(m_data.ReadFile("Name.dat"), std::nullopt);
}

TEST_F(OrvadaFormTest, ControlsFollowTheMiddleOfTheScreen)
{
    m_data.CreateDatabase({FullCustomer(1)});
    Start();
    // The expected left edges hold only for a screen 1920 pixels wide, so that width is asserted
    // first.
    ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    struct Edge {
        int nID;
        int nLeft;
    };
    for (Edge edge : {Edge{IDC_HAND_OVER_ADDRESS, 720}, Edge{IDC_SEARCH_GROUP, 1036}, Edge{IDC_LAST_RECORD, 814},
                      Edge{IDC_CUSTOMER_LAST_NAME, 610}}) {
        CRect rect;
        m_pView->GetDlgItem(edge.nID)->GetWindowRect(&rect);
        m_pView->ScreenToClient(&rect);
        // Edges are compared in the view's client coordinates.
        EXPECT_EQ(rect.left, edge.nLeft) << edge.nID;
    }
}

struct StepCase {
    const char* pszName;
    std::vector<std::pair<int, int>> steps;   // button, customer number shown after it
    const char* pszNavigation;                // the buttons after the last step
};

class OrvadaStepping : public OrvadaFormTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(OrvadaStepping, RecognisesTheEndsByCustomerNumber)
{
    // Customer numbers 3, 5 and 9 leave gaps, so the form must find the first and last row by
    // customer number, not by counting from 1.
    m_data.CreateDatabase({FullCustomer(3), FullCustomer(5), FullCustomer(9)});
    Start();
    int nStep = 0;
    for (auto [nID, nShown] : GetParam().steps) {
        // Command reaches the handler even when the button is disabled. This exercises next on the
        // last row and previous on the first row, and both must leave the row as it is.
        Command(nID);
        EXPECT_EQ(m_pView->m_nCustomerNumber, nShown) << "step " << nStep;
        // FullCustomer(n) carries the last name Kunde n, so the shown name checks the row as well
        // as the number.
        EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), CString("Kunde ") + std::to_string(nShown).c_str()) << "step " << nStep;
        ++nStep;
    }
    // For example, after last, previous, previous the form is back on 3 and the buttons read 0101,
    // as they do at the start.
    EXPECT_EQ(Navigation(), GetParam().pszNavigation);
}

INSTANTIATE_TEST_SUITE_P(Table, OrvadaStepping, ::testing::Values(
    StepCase{"next_to_the_middle", {{IDC_NEXT_RECORD, 5}}, "1111"},
    StepCase{"next_to_the_end", {{IDC_NEXT_RECORD, 5}, {IDC_NEXT_RECORD, 9}}, "1010"},
    StepCase{"next_on_the_last_row_does_nothing", {{IDC_LAST_RECORD, 9}, {IDC_NEXT_RECORD, 9}}, "1010"},
    StepCase{"prev_on_the_first_row_does_nothing", {{IDC_PREV_RECORD, 3}}, "0101"},
    StepCase{"back_to_the_start", {{IDC_LAST_RECORD, 9}, {IDC_PREV_RECORD, 5}, {IDC_PREV_RECORD, 3}}, "0101"},
    StepCase{"first_after_last", {{IDC_LAST_RECORD, 9}, {IDC_FIRST_RECORD, 3}}, "0101"}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.pszName); });

TEST_F(OrvadaFormTest, ATableWithOnlyThePlaceholderStaysOnIt)
{
    // The program's own database maker is used; its table holds only the placeholder row, number
    // 1.
    ASSERT_EQ(CreateCustomerDatabase("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Orvada.mdb"), S_OK);
    Start();
    // The placeholder's last name is shown, and next and last leave the form on number 1.
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), kPlaceholderLastName);
    Command(IDC_NEXT_RECORD);
    Command(IDC_LAST_RECORD);
    EXPECT_EQ(m_pView->m_nCustomerNumber, 1);
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), kPlaceholderLastName);
    EXPECT_TRUE(m_script.Seen().empty());
}

TEST_F(OrvadaFormTest, AStepOntoANullColumnShowsItEmpty)
{
    // Customer 2 has a name and a street, but SQL NULL in the other five columns.
    m_data.CreateDatabase({FullCustomer(1), {2, "Kunde 2", std::nullopt, "Weg 2", std::nullopt, std::nullopt, std::nullopt, std::nullopt}});
    Start();
    Click(IDC_NEXT_RECORD);
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), "Kunde 2");
    for (int nID : {IDC_CUSTOMER_FIRST_NAME, IDC_CUSTOMER_TOWN, IDC_CUSTOMER_PHONE, IDC_CUSTOMER_FAX, IDC_CUSTOMER_EMAIL})
        EXPECT_EQ(Text(nID), "") << nID;
}

TEST_F(OrvadaFormTest, InsertStoresANewLastCustomer)
{
    m_data.CreateDatabase({FullCustomer(1), FullCustomer(41)});
    Start();
    // A new customer empties the form. Of insert, new, delete and save, only insert is enabled.
    Click(IDC_NEW_CUSTOMER);
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), "");
    EXPECT_TRUE(Enabled(IDC_INSERT_CUSTOMER));
    for (int nID : {IDC_NEW_CUSTOMER, IDC_DELETE_CUSTOMER, IDC_SAVE_CUSTOMER})
        EXPECT_FALSE(Enabled(nID)) << nID;
    AfxTestType(m_pView, IDC_CUSTOMER_LAST_NAME, "Müller");
    AfxTestType(m_pView, IDC_CUSTOMER_TOWN, "50667 Köln");
    Click(IDC_INSERT_CUSTOMER);

    ASSERT_EQ(m_data.ReadRows().size(), 3u);
    // Number 42 is the last number, 41, plus one. Each field left empty is stored as three dashes.
    EXPECT_EQ(m_data.ReadRows()[2], Row(42, "Müller", "---", "---", "50667 Köln", "---", "---", "---"));
    EXPECT_EQ(Text(IDC_CUSTOMER_FIRST_NAME), "---");
    EXPECT_EQ(m_pView->m_nLastCustomerNumber, 42);
    EXPECT_EQ(m_pView->m_strStatusShown, "OK");
    // The new row is the last one: first and previous are enabled, next and last disabled.
    EXPECT_EQ(Navigation(), "1010");
    EXPECT_FALSE(Enabled(IDC_INSERT_CUSTOMER));

    // The new row is the one a change acts on.
    m_pView->SetDlgItemText(IDC_CUSTOMER_PHONE, "0221-1");
    Click(IDC_SAVE_CUSTOMER);
    EXPECT_EQ(m_data.ReadRows()[2][5], "0221-1");
    // Row 41 is as it was, so the change went to row 42 alone.
    EXPECT_EQ(m_data.ReadRows()[1], Full(41));
}

TEST_F(OrvadaFormTest, InsertIntoAnEmptyTableStartsAtOneAndKeepsThatRow)
{
    m_data.CreateDatabase();
    // The empty table produces one information box at start-up.
    m_script.MessageBox(IDOK);
    Start();
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strText, kNoRows);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, "Datenbank...");
    // With no rows, both ends are 0.
    EXPECT_EQ(m_pView->m_nFirstCustomerNumber, 0);
    EXPECT_EQ(m_pView->m_nLastCustomerNumber, 0);
    // Nothing to change or delete yet.
    Command(IDC_SAVE_CUSTOMER);
    Command(IDC_DELETE_CUSTOMER);
    EXPECT_TRUE(m_data.ReadRows().empty());

    Click(IDC_NEW_CUSTOMER);
    AfxTestType(m_pView, IDC_CUSTOMER_LAST_NAME, "Erster");
    Click(IDC_INSERT_CUSTOMER);
    ASSERT_EQ(m_data.ReadRows().size(), 1u);
    // 0 plus one gives the first number, 1.
    EXPECT_EQ(m_data.ReadRows()[0][0], "1");
    EXPECT_EQ(m_pView->m_nFirstCustomerNumber, 1);

    // The only row is now the first row, so delete refuses it without asking.
    m_script.MessageBox(IDOK);
    Click(IDC_DELETE_CUSTOMER);
    ASSERT_EQ(m_script.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_script.MessageBoxes()[1].strText, kFirstRowStays);
    EXPECT_EQ(m_data.ReadRows().size(), 1u);
}

TEST_F(OrvadaFormTest, ChangeIsStoredWithDashesForEmptyFields)
{
    m_data.CreateDatabase({FullCustomer(1), FullCustomer(2)});
    Start();
    Click(IDC_NEXT_RECORD);
    m_pView->SetDlgItemText(IDC_CUSTOMER_LAST_NAME, "Schäfer");
    // An emptied fax field is stored as three dashes and shown back that way.
    m_pView->SetDlgItemText(IDC_CUSTOMER_FAX, "");
    Click(IDC_SAVE_CUSTOMER);
    EXPECT_EQ(m_data.ReadRows()[1], Row(2, "Schäfer", "Vorname 2", "Straße 2", "12342 Ort", "0123-2", "---", "k2@example.org"));
    EXPECT_EQ(Text(IDC_CUSTOMER_FAX), "---");
    EXPECT_EQ(m_pView->m_strStatusShown, "OK");
    // A successful change leaves the status file empty.
    EXPECT_EQ(DatabaseState(), "");
    // The status picture goes on the sixth tick of the form's timer.
    AfxTestAdvanceClock(2500);
    EXPECT_EQ(m_pView->m_strStatusShown, "OK");
    AfxTestAdvanceClock(500);
    EXPECT_EQ(m_pView->m_strStatusShown, "");
}

TEST_F(OrvadaFormTest, ATextLongerThanAColumnIsRefused)
{
    m_data.CreateDatabase({FullCustomer(1)});
    Start();
    // 201 characters exceed the street column. The 200 accepted below show that 200 is the limit.
    m_pView->SetDlgItemText(IDC_CUSTOMER_STREET, CString('x', 201));
    m_script.MessageBox(IDOK);
    Click(IDC_SAVE_CUSTOMER);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    // The refused change leaves both the row and the status picture untouched.
    EXPECT_EQ(m_data.ReadRows()[0], Full(1));
    EXPECT_EQ(m_pView->m_strStatusShown, "");

    m_pView->SetDlgItemText(IDC_CUSTOMER_STREET, CString('x', 200));
    Click(IDC_SAVE_CUSTOMER);
    EXPECT_EQ(m_data.ReadRows()[0][3], std::string(200, 'x'));
}

TEST_F(OrvadaFormTest, DeleteAsksAndEndsOnTheLastRow)
{
    m_data.CreateDatabase({FullCustomer(1), FullCustomer(2), FullCustomer(3)});
    Start();
    // On the first row, delete is refused with an OK box and no question.
    m_script.MessageBox(IDOK);
    Click(IDC_DELETE_CUSTOMER);
    EXPECT_EQ(m_script.MessageBoxes().back().strText, kFirstRowStays);
    EXPECT_EQ(m_data.ReadRows().size(), 3u);

    Click(IDC_NEXT_RECORD);
    // Answering IDNO to the question keeps all three rows.
    m_script.MessageBox(IDNO);
    Click(IDC_DELETE_CUSTOMER);
    EXPECT_EQ(m_script.MessageBoxes().back().strText, kConfirmDelete);
    // The caption is 47 blanks, a newline, then the title.
    EXPECT_EQ(m_script.MessageBoxes().back().strCaption, CString(' ', 47) + "\nKundendaten löschen...");
    EXPECT_EQ(m_data.ReadRows().size(), 3u);

    // IDYES deletes row 2. The form then shows row 3, now the last row, hence 1010.
    m_script.MessageBox(IDYES);
    Click(IDC_DELETE_CUSTOMER);
    // Rows 1 and 3 remain, unchanged.
    EXPECT_EQ(m_data.ReadRows(), (std::vector<std::vector<std::string>>{Full(1), Full(3)}));
    EXPECT_EQ(m_pView->m_nCustomerNumber, 3);
    EXPECT_EQ(m_pView->m_nLastCustomerNumber, 3);
    EXPECT_EQ(Navigation(), "1010");
    EXPECT_EQ(m_pView->m_strStatusShown, "OK");
}

// A database that refuses writes: every change or deletion ends in an error of the statement.
struct RefusedCase {
    const char* pszName;
    const char* pszTrigger;
    int nButton;
    // Set only for delete, the one action that asks first.
    bool bConfirm;
};

class OrvadaRefusedWrite : public OrvadaFormTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(OrvadaRefusedWrite, IsReportedAndMarksTheDatabase)
{
    m_data.CreateDatabase({FullCustomer(1), FullCustomer(2)});
    // A SQLite trigger aborts every UPDATE or DELETE on the customer table, so the statement
    // itself fails.
    m_data.Execute(std::string("CREATE TRIGGER refuse BEFORE ") + GetParam().pszTrigger +
                   " ON ZentavoKunden BEGIN SELECT RAISE(ABORT, 'schreibgeschuetzt'); END");
    Start();
    Click(IDC_NEXT_RECORD);
    m_pView->SetDlgItemText(IDC_CUSTOMER_LAST_NAME, "Neu");
    // Answers are used in the order the boxes come: the delete question first, then the error box.
    if (GetParam().bConfirm)
        m_script.MessageBox(IDYES);
    m_script.MessageBox(IDOK);
    Click(GetParam().nButton);
    ASSERT_FALSE(m_script.MessageBoxes().empty());
    EXPECT_EQ(m_script.MessageBoxes().back().strCaption, "Datenbank - Fehler");
    // Only the icon bits of the box type are compared.
    EXPECT_EQ(m_script.MessageBoxes().back().nType & MB_ICONMASK, UINT(MB_ICONWARNING));
    EXPECT_EQ(m_pView->m_strStatusShown, "");
    // A failed write marks the database NO and leaves both rows as they were.
    EXPECT_EQ(DatabaseState(), "NO");
    EXPECT_EQ(m_data.ReadRows(), (std::vector<std::vector<std::string>>{Full(1), Full(2)}));
}

INSTANTIATE_TEST_SUITE_P(Table, OrvadaRefusedWrite, ::testing::Values(
    RefusedCase{"change", "UPDATE", IDC_SAVE_CUSTOMER, false},
    RefusedCase{"delete", "DELETE", IDC_DELETE_CUSTOMER, true}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.pszName); });

enum class Refusal { Lock, FullDisk };

CString RefusalText(Refusal refusal, const char* pszFirstLine)
{
    // The first line names the action that failed; the appended paragraph differs for a lock and
    // for a full disk.
    return CString(pszFirstLine) +
           (refusal == Refusal::Lock
                ? "\n\nDie Datenbank - Datei ist gerade von einem anderen\nProgramm gesperrt. Die Daten im Formular bleiben\n"
                  "erhalten. Versuchen Sie es nochmals, sobald das\nandere Programm die Datei freigibt."
                : "\n\nDer Datenträger der Datenbank - Datei ist voll.\nDie Daten im Formular bleiben erhalten. Schaffen\n"
                  "Sie Platz auf dem Datenträger u. versuchen Sie es\nnochmals.");
}

// Rows 1 (the placeholder) to 3, row 3 shown, and another program locks the file: the deletion is
// refused, and the form takes nothing from the reads that fail, so row 1 stays undeletable.
TEST_F(OrvadaFormTest, ALockedDatabaseLeavesThePlaceholderRowUndeletable)
{
    // Row 1 carries the placeholder name, with empty text fields.
    m_data.CreateDatabase({{1, kPlaceholderLastName, "", "", "", "", "", ""}, FullCustomer(2), FullCustomer(3)});
    Start();
    Click(IDC_LAST_RECORD);
    {
        // The lock lasts only for the delete click and is released at the end of the block.
        DatabaseLock lock(m_data.NativePath("Orvada.mdb"));
        m_script.MessageBox(IDYES);
        m_script.MessageBox(IDOK);
        // The question is answered yes, so the attempt reaches the locked file and fails.
        Click(IDC_DELETE_CUSTOMER);
    }
    ASSERT_EQ(m_script.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_script.MessageBoxes()[1].strText, RefusalText(Refusal::Lock, "Die Kundendaten konnten nicht gelöscht werden!"));
    // The ends stay 1 and 3, because the form keeps what it knew and takes nothing from the failed
    // reads.
    EXPECT_EQ(m_pView->m_nFirstCustomerNumber, 1);
    EXPECT_EQ(m_pView->m_nLastCustomerNumber, 3);
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), "Kunde 3");
    EXPECT_EQ(DatabaseState(), "NO");

    Click(IDC_FIRST_RECORD);
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), kPlaceholderLastName);
    m_script.MessageBox(IDOK);
    // Row 1 is still known as the first row, so deleting it is refused without a question.
    Click(IDC_DELETE_CUSTOMER);
    ASSERT_EQ(m_script.MessageBoxes().size(), 3u);
    EXPECT_EQ(m_script.MessageBoxes()[2].strText, kFirstRowStays);
    EXPECT_EQ(m_data.ReadRows().size(), 3u);
}

// A write refused for a lock or a full disk says so, keeps what the form shows and marks the
// database as today; it does not advise restoring a backup.
struct RefusalCase {
    const char* pszName;
    Refusal refusal;
    int nButton;
    // The first line of the expected box, naming the action that failed.
    const char* pszFirstLine;
};

class OrvadaRefusalCause : public OrvadaFormTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(OrvadaRefusalCause, IsNamedAndTheFormKeepsItsData)
{
    // The disk object exists for the whole test but is full only around the click.
    FillableDisk disk;
    m_data.CreateDatabase({FullCustomer(1), FullCustomer(2)});
    Start();
    Click(IDC_NEXT_RECORD);
    // Insert needs the new-customer form first; the name and street typed below go into it.
    if (GetParam().nButton == IDC_INSERT_CUSTOMER)
        Click(IDC_NEW_CUSTOMER);
    m_pView->SetDlgItemText(IDC_CUSTOMER_LAST_NAME, "Getippt");
    m_pView->SetDlgItemText(IDC_CUSTOMER_STREET, "Neuer Weg 1");
    // Only delete asks, so only then is a yes scripted before the error box.
    if (GetParam().nButton == IDC_DELETE_CUSTOMER)
        m_script.MessageBox(IDYES);
    m_script.MessageBox(IDOK);
    {
        std::optional<DatabaseLock> lock;
        if (GetParam().refusal == Refusal::Lock)
            lock.emplace(m_data.NativePath("Orvada.mdb"));
        // The disk is full only for the button's write and is cleared before the checks read the
        // database.
        disk.SetFull(GetParam().refusal == Refusal::FullDisk);
        Click(GetParam().nButton);
        disk.SetFull(false);
    }
    ASSERT_FALSE(m_script.MessageBoxes().empty());
    EXPECT_EQ(m_script.MessageBoxes().back().strText, RefusalText(GetParam().refusal, GetParam().pszFirstLine));
    EXPECT_EQ(m_script.MessageBoxes().back().strCaption, "Datenbank - Fehler");
    EXPECT_EQ(m_pView->m_strStatusShown, "");
    EXPECT_EQ(DatabaseState(), "NO");
    EXPECT_EQ(m_data.ReadRows(), (std::vector<std::vector<std::string>>{Full(1), Full(2)}));
    // A failed delete keeps showing row 2; a failed insert or change keeps the typed text.
    if (GetParam().nButton == IDC_DELETE_CUSTOMER) {
        EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), "Kunde 2");
    } else {
        EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), "Getippt");
        EXPECT_EQ(Text(IDC_CUSTOMER_STREET), "Neuer Weg 1");
    }
    // The ends stay 1 and 2, since the refused write changed neither.
    EXPECT_EQ(m_pView->m_nFirstCustomerNumber, 1);
    EXPECT_EQ(m_pView->m_nLastCustomerNumber, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, OrvadaRefusalCause, ::testing::Values(
    RefusalCase{"insert_locked", Refusal::Lock, IDC_INSERT_CUSTOMER, "Der Datensatz konnte nicht gespeichert werden!"},
    RefusalCase{"change_locked", Refusal::Lock, IDC_SAVE_CUSTOMER, "Die geänderten Kundendaten konnten nicht gespeichert werden!"},
    RefusalCase{"insert_full", Refusal::FullDisk, IDC_INSERT_CUSTOMER, "Der Datensatz konnte nicht gespeichert werden!"},
    RefusalCase{"change_full", Refusal::FullDisk, IDC_SAVE_CUSTOMER, "Die geänderten Kundendaten konnten nicht gespeichert werden!"},
    RefusalCase{"delete_full", Refusal::FullDisk, IDC_DELETE_CUSTOMER, "Die Kundendaten konnten nicht gelöscht werden!"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.pszName); });

TEST_F(OrvadaFormTest, AChangeOfARowThatWentAwayIsRefused)
{
    m_data.CreateDatabase({FullCustomer(1), FullCustomer(2)});
    Start();
    Click(IDC_NEXT_RECORD);
    // Row 2 is removed behind the form's back, after the form has shown it.
    m_data.Execute("DELETE FROM ZentavoKunden WHERE rowid = 2");
    m_script.MessageBox(IDOK);
    Click(IDC_SAVE_CUSTOMER);
    // The save finds no row to change, reports this in one box and marks the database NO.
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(DatabaseState(), "NO");
}

TEST_F(OrvadaFormTest, AMissingDatabaseLeavesTheTableAloneAndTheHandOverWorking)
{
    m_script.MessageBox(IDOK);
    Start();
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strText, kOpenFailed);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, "Datenbank - Fehler");
    EXPECT_EQ(DatabaseState(), "NO");
    // Each command is sent past its button and must show no further box and leave the status file
    // alone.
    for (int nID : {IDC_FIRST_RECORD, IDC_NEXT_RECORD, IDC_PREV_RECORD, IDC_LAST_RECORD, IDC_SAVE_CUSTOMER,
                    IDC_DELETE_CUSTOMER, IDC_INSERT_CUSTOMER, IDC_SEARCH_NAME_FIRST_NAME})
        Command(nID);
    EXPECT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(DatabaseState(), "NO");
    AfxTestType(m_pView, IDC_CUSTOMER_LAST_NAME, "Ohne");
    // The hand-over works without a database: the typed name fills the first line and the other
    // three stay empty.
    Click(IDC_HAND_OVER_ADDRESS);
    EXPECT_EQ(m_data.ReadFile("Name.dat"), "Ohne\r\n\r\n\r\n\r\n");
    AfxTestPumpMessages();
    // The hand-over also ends the program, as the quit pending after the pump shows.
    EXPECT_TRUE(AfxTestIsQuitPending());
}

// A database that is there but does not open says why, and is left byte for byte as it was.
enum class Unopened { Locked, Empty, OtherTable, NotADatabase };

struct UnopenedCase {
    const char* pszName;
    Unopened kind;
    const char* pszText;
};

// The locked case has its own text; the three cases of an unusable file share kNoCustomerTable.
const char kLockedAtStart[] = "Datensatz konnte nicht geöffnet werden.      \n\nDie Datenbank - Datei wird gerade von einem anderen\n"
                              "Programm benutzt (sie ist gesperrt). Beenden Sie\ndas andere Programm und starten Sie Orvada danach\nerneut.";
const char kNoCustomerTable[] = "Datensatz konnte nicht geöffnet werden.      \n\nDie Datenbank - Datei ist vorhanden, enthält aber\n"
                                "keine Kundentabelle oder ist beschädigt.\n\nWenn Sie eine Datensicherung angelegt haben, \n"
                                "sollten Sie diese jetzt wiederherstellen.";

class OrvadaUnopenedDatabase : public OrvadaFormTest, public ::testing::WithParamInterface<UnopenedCase> {};

TEST_P(OrvadaUnopenedDatabase, SaysWhyAndChangesNothingInTheFile)
{
    switch (GetParam().kind) {
    case Unopened::Locked: m_data.CreateDatabase({FullCustomer(1)}); break;
    // A zero-byte file stands for an empty database.
    case Unopened::Empty: m_data.WriteFile("Orvada.mdb", ""); break;
    case Unopened::OtherTable:
        // Starts from an empty file, which the statement then fills with a table other than the
        // customer table.
        m_data.WriteFile("Orvada.mdb", "");
        m_data.Execute("CREATE TABLE Andere (Name TEXT); INSERT INTO Andere VALUES ('Müller')");
        break;
    // A short text file that is not a database at all.
    case Unopened::NotADatabase: m_data.WriteFile("Orvada.mdb", "Standard Jet DB\r\n"); break;
    }
    // A snapshot of the file's bytes, compared after the start.
    const std::optional<std::string> before = m_data.ReadFile("Orvada.mdb");
    m_script.MessageBox(IDOK);
    {
        std::optional<DatabaseLock> lock;
        if (GetParam().kind == Unopened::Locked)
            lock.emplace(m_data.NativePath("Orvada.mdb"));
        // Start runs while the lock is held, but only in the locked case.
        Start();
    }
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strText, GetParam().pszText);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, "Datenbank - Fehler");
    EXPECT_EQ(DatabaseState(), "NO");
    EXPECT_EQ(m_data.ReadFile("Orvada.mdb"), before);
}

INSTANTIATE_TEST_SUITE_P(Table, OrvadaUnopenedDatabase, ::testing::Values(
    UnopenedCase{"locked", Unopened::Locked, kLockedAtStart},
    UnopenedCase{"empty", Unopened::Empty, kNoCustomerTable},
    UnopenedCase{"other_table", Unopened::OtherTable, kNoCustomerTable},
    UnopenedCase{"not_a_database", Unopened::NotADatabase, kNoCustomerTable}),
    [](const ::testing::TestParamInfo<UnopenedCase>& info) { return std::string(info.param.pszName); });

// Orvada.mdb a link to a database of earlier builds, which an open would convert: only the user's
// own link (the user here being root, as the tests run) to the user's own file leads to it; another
// account's link is refused with the layer's message and the file stays byte for byte.
class OrvadaLinkedDatabase : public OrvadaFormTest {
protected:
    void SetUp() override
    {
        OrvadaFormTest::SetUp();
        // Only root can make a link owned by another account, so the tests are skipped for any
        // other user and the test body does not run.
        if (geteuid() != 0)
            GTEST_SKIP() << "only root makes another account's link here";
        m_data.CreateDatabase({FullCustomer(1)});
        // Setting user_version to 0 lets the byte comparison catch any conversion done on open.
        m_data.Execute("PRAGMA user_version=0");
        // The real file moves beside the data folder with owner-only mode, and the database's
        // usual name becomes a link to it.
        std::filesystem::rename(m_data.NativePath("Orvada.mdb"), m_strPrivate);
        ASSERT_EQ(chmod(m_strPrivate.c_str(), 0600), 0);
        std::filesystem::create_symlink(m_strPrivate, m_data.NativePath("Orvada.mdb"));
    }
    // Initialised at construction, before SetUp runs, from the data folder's native path.
    const std::string m_strPrivate = m_data.NativePath("../Privat.mdb");
};

TEST_F(OrvadaLinkedDatabase, AnotherAccountsLinkIsRefusedAndTheFileStaysByteForByte)
{
    // The link's path is handed to another account, so the link is no longer the user's own.
    AfxTestGiveToAccount(m_data.NativePath("Orvada.mdb"), kTestOtherAccount);
    const std::string before = AfxTestFileContent(m_strPrivate);
    m_script.MessageBox(IDOK);
    Start();
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strText, "Datensatz konnte nicht geöffnet werden.      \n\nDer Zugriff auf "
                                                  "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Orvada.mdb wurde verweigert.");
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, "Datenbank - Fehler");
    EXPECT_EQ(DatabaseState(), "NO");
    EXPECT_EQ(AfxTestFileContent(m_strPrivate), before);
}

TEST_F(OrvadaLinkedDatabase, TheUsersOwnLinkLeadsToTheCustomers)
{
    Start();
    EXPECT_TRUE(m_script.MessageBoxes().empty());
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), FullCustomer(1).name->c_str());
    // The open follows the link and leaves it a link, rather than replacing it with a file.
    EXPECT_TRUE(std::filesystem::is_symlink(m_data.NativePath("Orvada.mdb")));
}
