// Zentavo's shutdown: the number given back, and the automatic backup of the data folder with the
// places it refuses and a renewal killed half-way, which the next start already finishes.
#include "ZentavoFixture.h"

#include "resources/zentavo/resource.h"

#include "platform/test/accounts.h"
#include "platform/test/driveroot.h"
#include "suite/ChangeJournal.h"

#include <unistd.h>

#include <filesystem>
#include <functional>

using namespace zentavo;

namespace fs = std::filesystem;

namespace {

std::string Root(const std::string& relative)
{
    return AfxTestDriveRoot() + "/" + relative;
}

struct ExitCase {
    const char* pszName;
    std::string recorded;                    // SicherungZentavo.dat
    std::function<void()> prepare;
    int nMessages;                           // the program's own refusals and the shell's errors
    const char* pszReason;                   // a line of the first message; null: not looked at
    bool bBackupRenewed;
};

class ExitBackup : public ZentavoTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitBackup, CopiesTheDataFolderOnlyToAFitPlace)
{
    const ExitCase& c = GetParam();
    WriteFile(Root("Sicherung/Data/Datensicherung wiederherstellen.sic"), "");
    WriteFile(Root("Sicherung/Data/Mwst.dat"), "16");
    WriteFile(Root("Sicherung/Data/Nur in der Sicherung.txt"), "bleibt");
    WriteFile(Root("Sicherung/Data/RechnungenVerwalten/alt.dat"), "alt");
    WriteFile(DataFile("RechnungenVerwalten/neu.dat"), "neu");
    WriteFile(InstallFile("SicherungZentavo.dat"), c.recorded);
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    c.prepare();
    for (int i = 0; i < c.nMessages; ++i)
        script.MessageBox(IDOK);
    Close();
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), size_t(c.nMessages));
    if (c.pszReason) {
        EXPECT_GE(boxes[0].strText.Find(c.pszReason), 0) << boxes[0].strText.GetString();
    }
    EXPECT_EQ(ReadFile(Root("Sicherung/Data/Mwst.dat")), c.bBackupRenewed ? "19" : "16");
    EXPECT_EQ(FileExists(Root("Sicherung/Data/RechnungenVerwalten/neu.dat")), c.bBackupRenewed);
    EXPECT_EQ(FileExists(Root("Sicherung/Data/RechnungenVerwalten/alt.dat")), !c.bBackupRenewed);
    EXPECT_EQ(ReadFile(Root("Sicherung/Data/Nur in der Sicherung.txt")), "bleibt");
    EXPECT_EQ(ReadFile(DataFile("Mwst.dat")), "19");
    if (c.bBackupRenewed) {
        EXPECT_EQ(std::distance(fs::directory_iterator(Root("Sicherung")), fs::directory_iterator()), 1)
            << "only Data lies beside the backup";
    }
}

void Nothing() {}

// A renewal killed between its renames: the old copy moved aside, the new one complete or not.
void KilledBetweenTheRenames(bool bNewCopyComplete)
{
    fs::rename(Root("Sicherung/Data"), Root("Sicherung/.Data-alt"));
    fs::copy(Root("Sicherung/.Data-alt"), Root("Sicherung/.Data-neu"), fs::copy_options::recursive);
    WriteFile(Root("Sicherung/.Data-neu/Mwst.dat"), "18");
    if (bNewCopyComplete)
        WriteFile(Root("Sicherung/.Data-neu.komplett"), "");
}

// A drawn number is given back at exit, into a counter that takes no file.
void NumberGivenBackIntoAFolder()
{
    g_nInvoiceNumber = 42;
    g_strNumberDrawnUnprinted = "Ja";
    g_strInvoicePrinted = "NO";
    g_strPrintFinished = "NO";
    fs::remove(DataFile("Rechnungsnummer1.dat"));
    fs::create_directory(DataFile("Rechnungsnummer1.dat"));
}

// Another account's exit was cut short under the umask 022: its new copy, which this account may
// neither move nor delete, is left as it is and named with its owner.
void AnotherAccountsLeftover()
{
    WriteFile(Root("Sicherung/.Data-neu/Mwst.dat"), "18");
    for (const char* pszPath : {"Sicherung/.Data-neu", "Sicherung/.Data-neu/Mwst.dat"})
        AfxTestGiveToAccount(Root(pszPath), kTestOtherAccount);
    fs::permissions(Root("Sicherung/.Data-neu"), fs::perms(0755));
}

INSTANTIATE_TEST_SUITE_P(Table, ExitBackup, ::testing::Values(
    ExitCase{"ordinary_place", "C:\\Sicherung\\Data", Nothing, 0, nullptr, true},
    ExitCase{"no_backup_wanted", "", Nothing, 0, nullptr, false},
    ExitCase{"path_not_ending_in_data", "C:\\Sicherung\\Kopie", Nothing, 1, "ist nicht \"Data\".", false},
    ExitCase{"relative_place", "Data", Nothing, 1, "kein vollständiger Pfad", false},
    ExitCase{"drive_not_there", "E:\\Sicherung\\Data", Nothing, 1, "Das Laufwerk des Sicherungsordners ist nicht vorhanden.", false},
    ExitCase{"medium_not_there", "C:\\USB-Stick\\Data", Nothing, 1, "Ist der Datenträger", false},
    ExitCase{"a_megabyte_line", std::string(1 << 20, 'x'), Nothing, 1, "länger als 260 Zeichen", false},
    ExitCase{"the_data_folder_itself", "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data", Nothing, 1, "ist der Datenordner", false},
    ExitCase{"inside_the_data_folder", "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Sicherung\\Data", Nothing, 1, "liegt im Datenordner", false},
    ExitCase{"database_broken", "C:\\Sicherung\\Data", [] { WriteFile(DataFile("SicherungOKDatenbank.dat"), "NO"); }, 0, nullptr, false},
    ExitCase{"skip_flag_set", "C:\\Sicherung\\Data", [] { g_bSkipBackupOnExit = 1; }, 0, nullptr, false},
    ExitCase{"copy_fails_half_way", "C:\\Sicherung\\Data",
             [] { fs::create_symlink(Root("nirgends.dat"), DataFile("zzz-kaputt.dat")); }, 2, nullptr, false},
    ExitCase{"killed_with_a_complete_new_copy", "C:\\Sicherung\\Data", [] { KilledBetweenTheRenames(true); }, 0, nullptr, true},
    ExitCase{"killed_with_an_incomplete_new_copy", "C:\\Sicherung\\Data", [] { KilledBetweenTheRenames(false); }, 0, nullptr, true},
    ExitCase{"counter_takes_no_file", "C:\\Sicherung\\Data", NumberGivenBackIntoAFolder, 0, nullptr, true},
    ExitCase{"another_accounts_leftover", "C:\\Sicherung\\Data", AnotherAccountsLeftover, 2,
             "\"C:\\Sicherung\\.Data-neu\"\ngehört dem Benutzerkonto \"12345\"", false}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.pszName); });

class Exit : public ZentavoTest {
protected:
    // Yesterday's backup in C:\Sicherung, recorded as the place the exit renews.
    void GiveYesterdaysBackup()
    {
        WriteFile(Root("Sicherung/Data/Datensicherung wiederherstellen.sic"), "");
        WriteFile(InstallFile("SicherungZentavo.dat"), "C:\\Sicherung\\Data");
    }
};

TEST_F(Exit, AGivenBackNumberThatCannotBeStoredStaysInMemory)
{
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    NumberGivenBackIntoAFolder();
    g_bSkipBackupOnExit = 1;
    Close();
    EXPECT_EQ(g_nInvoiceNumber, 41);
    EXPECT_TRUE(fs::is_directory(DataFile("Rechnungsnummer1.dat")));
    EXPECT_TRUE(script.MessageBoxes().empty());
}

// What the program still does once its window has gone (yesterday's backup removed) keeps no new
// start from running.
TEST_F(Exit, ANewStartIsNoSecondInstanceOnceTheWindowHasGone)
{
    GiveYesterdaysBackup();
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    Close();
    HANDLE hNewStart = CreateMutexA(NULL, TRUE, "KeinDoppelstart");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SUCCESS));
    CloseHandle(hNewStart);
    EXPECT_EQ(std::distance(fs::directory_iterator(Root("Sicherung")), fs::directory_iterator()), 1)
        << "yesterday's backup is gone with the program";
}

// A change of two files cut short in this run (its put-back failed on a full disk) is completed
// before the copy, so the backup holds it whole.
TEST_F(Exit, TheBackupHoldsAChangeCutShortWhole)
{
    GiveYesterdaysBackup();
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    WriteFile(DataFile("Notiz1.dat"), "neu");
    WriteFile(DataFile("Notiz2.dat"), "alt");
    const CString strJournal = ChangeJournalBytes(kSuiteBasePath, {{"Notiz1.dat", "neu"}, {"Notiz2.dat", "neu"}});
    WriteFile(DataFile(kChangeJournalName), std::string(strJournal.GetString(), size_t(strJournal.GetLength())));
    Close();
    EXPECT_TRUE(script.MessageBoxes().empty());
    EXPECT_EQ(ReadFile(Root("Sicherung/Data/Notiz1.dat")), "neu");
    EXPECT_EQ(ReadFile(Root("Sicherung/Data/Notiz2.dat")), "neu");
    EXPECT_FALSE(FileExists(DataFile(kChangeJournalName)));
}

// A renewal killed between its renames left no "Data" to restore from: the next start puts the
// complete new copy in its place, before any exit.
TEST_F(Exit, TheNextStartFinishesARenewalKilledBetweenItsRenames)
{
    GiveYesterdaysBackup();
    WriteFile(Root("Sicherung/Data/Mwst.dat"), "16");
    KilledBetweenTheRenames(true);
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(ReadFile(Root("Sicherung/Data/Mwst.dat")), "18");
    EXPECT_FALSE(FileExists(Root("Sicherung/.Data-neu.komplett")));
    g_bSkipBackupOnExit = 1;
    Close();
    EXPECT_TRUE(script.MessageBoxes().empty());
}

}  // namespace
