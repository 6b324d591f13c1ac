// Zentavo's shutdown: Orvada's minimised window and the automatic backup of the data folder.
#include "ZentavoFixture.h"

#include "zentavo/resource.h"

#include "test/driveroot.h"

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

std::string Root(const std::string& relative)
{
    return AfxTestDriveRoot() + "/" + relative;
}

struct ExitCase {
    const char* pszName;
    const char* pszRecorded;                 // SicherungZentavo.dat
    std::function<void()> prepare;
    int nMessages;                           // the program's own refusals and the shell's errors
    bool bBackupRenewed;
};

class ExitBackup : public ZentavoTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitBackup, CopiesTheDataFolderOnlyToAFitPlace)
{
    const ExitCase& c = GetParam();
    WriteFile(Root("Sicherung/Data/Datensicherung wiederherstellen.sic"), "");
    WriteFile(Root("Sicherung/Data/Mwst.dat"), "16");
    WriteFile(Root("Sicherung/Data/RechnungenVerwalten/alt.dat"), "alt");
    WriteFile(DataFile("RechnungenVerwalten/neu.dat"), "neu");
    WriteFile(InstallFile("SicherungZentavo.dat"), c.pszRecorded);
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    c.prepare();
    for (int i = 0; i < c.nMessages; ++i)
        script.MessageBox(IDOK);
    Close();
    EXPECT_EQ(script.MessageBoxes().size(), size_t(c.nMessages));
    EXPECT_EQ(ReadFile(Root("Sicherung/Data/Mwst.dat")), c.bBackupRenewed ? "19" : "16");
    EXPECT_EQ(FileExists(Root("Sicherung/Data/RechnungenVerwalten/neu.dat")), c.bBackupRenewed);
    EXPECT_EQ(FileExists(Root("Sicherung/Data/RechnungenVerwalten/alt.dat")), !c.bBackupRenewed);
    EXPECT_EQ(ReadFile(DataFile("Mwst.dat")), "19");
}

void Nothing() {}

INSTANTIATE_TEST_SUITE_P(Table, ExitBackup, ::testing::Values(
    ExitCase{"ordinary_place", "C:\\Sicherung\\Data", Nothing, 0, true},
    ExitCase{"no_backup_wanted", "", Nothing, 0, false},
    ExitCase{"path_not_ending_in_data", "C:\\Sicherung\\Kopie", Nothing, 1, false},
    ExitCase{"the_data_folder_itself", "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data", Nothing, 1, false},
    ExitCase{"inside_the_data_folder", "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Sicherung\\Data", Nothing, 1, false},
    ExitCase{"database_broken", "C:\\Sicherung\\Data", [] { WriteFile(DataFile("SicherungOKDatenbank.dat"), "NO"); }, 0, false},
    ExitCase{"skip_flag_set", "C:\\Sicherung\\Data", [] { g_bSkipBackupOnExit = 1; }, 0, false},
    ExitCase{"copy_fails_half_way", "C:\\Sicherung\\Data",
             [] { fs::create_symlink(Root("nirgends.dat"), DataFile("zzz-kaputt.dat")); }, 2, false}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.pszName); });

}  // namespace
