// What the progress box says while the data folder is copied: seen from the shell's error box,
// which a file that cannot be copied brings up while the copy runs.
#include "suite/DataFolderSwap.h"

#include "platform/test/afxtestlook.h"

#include "DriveRootFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct CopyCase {
    const char* pszName;
    BOOL (*renew)(const CString&, const CString&);
    std::string lines; // the box's title and its line of what is being done
};

class DataFolderCopyProgress : public ::testing::TestWithParam<CopyCase> {};

TEST_P(DataFolderCopyProgress, SaysWhereTheDataGo)
{
    PutDataFolderAndOldBackup();
    // A link to nowhere, which the shell cannot copy.
    fs::create_symlink(Native("nirgends.dat"), Native(InData("zzz-kaputt.dat")));
    std::string shown;
    AfxSetModalHook([&shown](const AfxModalRequest&, AfxModalAnswer& answer) {
        shown = AfxTestShellProgressRows().GetString();
        answer.nResult = IDOK;
        return true;
    });
    EXPECT_FALSE(GetParam().renew(kDataFolder, "C:\\Sicherung"));
    AfxSetModalHook(nullptr);
    EXPECT_EQ(shown.substr(0, GetParam().lines.size()), GetParam().lines) << shown;
}

INSTANTIATE_TEST_SUITE_P(Table, DataFolderCopyProgress, ::testing::Values(
    CopyCase{"TheExitBackup", RefreshBackupCopy, "Kopieren...\nIhre Daten werden in \"C:\\Sicherung\\Data\" gesichert.\n"},
    CopyCase{"AFreshCopy", ReplaceWithCopyOf, "Kopieren...\nDie Daten werden nach \"C:\\Sicherung\\Data\" kopiert.\n"}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.pszName); });

} // namespace
