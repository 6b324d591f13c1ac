// Every box of the backup's and the restore's copy and swap carries a caption: the shell's for what
// went wrong with the copy, whichever part of it found it.
#include "suite/DataFolderSwap.h"

#include "platform/test/afxtestscript.h"
#include "platform/test/failpoints.h"

#include "DriveRootFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

namespace {

const char kShellCaption[] = "Fehler beim Kopieren oder Löschen";

// One table row: a named way to make the copy show exactly one box, with the words that box's text
// starts with and the caption it must carry.
struct CaptionCase {
    const char* pszName;
    std::function<void()> copy;   // shows the box
    const char* pszBegins;        // the box's text begins so
    const char* pszCaption;
};

// Lets gtest print a case by its name in its output, found through argument-dependent lookup in
// this namespace.
void PrintTo(const CaptionCase& c, std::ostream* pOut)
{
    *pOut << c.pszName;
}

void RenewBackup()
{
    // The result is not checked: only the box it shows matters here.
    RefreshBackupCopy(kDataFolder, "C:\\Sicherung");
}

class CopyBoxCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CopyBoxCaption, IsTheShellsCaption)
{
    const CaptionCase& c = GetParam();
    PutDataFolderAndOldBackup();
    CTestScript script;
    script.MessageBox(IDOK);
    c.copy();
    RemoveSupersededCopies();
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    // Find returns 0 only when the text starts with the expected words; the full text is printed
    // on a mismatch.
    EXPECT_EQ(script.MessageBoxes()[0].strText.Find(c.pszBegins), 0) << script.MessageBoxes()[0].strText.GetString();
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString(c.pszCaption));
}

INSTANTIATE_TEST_SUITE_P(Table, CopyBoxCaption, ::testing::Values(
    CaptionCase{"a_file_the_copy_cannot_write", [] {
                    AfxArmFailPoints(1, ENOSPC, true, {"write"});
                    RenewBackup();
                    AfxArmFailPoints(0, 0, false);
                }, "\"C:\\Sicherung\\Data\\Nur in der Sicherung.txt\" kann nicht kopiert werden.", kShellCaption},
    // The old backup's folder is listed first, for what only it holds; then the data folder.
    CaptionCase{"a_folder_the_copy_cannot_list", [] {
                    // The second "Data" listing is the data folder's, since the old backup's is
                    // listed first.
                    AfxArmFailPoints(2, EIO, false, {"list", "Data"});
                    RenewBackup();
                    AfxArmFailPoints(0, 0, false);
                }, "Der Ordner \"C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\" kann nicht gelesen werden.", kShellCaption},
    CaptionCase{"a_copy_unlike_its_source", [] {
                    // A link into /proc, whose listed size differs from what reading it gives, so
                    // the copy cannot match its source.
                    std::filesystem::create_symlink("/proc/self/status", Native(InData("Protokoll.txt")));
                    RenewBackup();
                }, "Die Kopie wurde nicht übernommen:\n\"C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Protokoll.txt\"", kShellCaption},
    CaptionCase{"an_old_entry_left_out", [] {
                    PutReadErrorInPlaceOf("Sicherung/Data/Nur in der Sicherung.txt");
                    RenewBackup();
                }, "Diese Einträge der bisherigen Sicherung konnten nicht gelesen werden", kShellCaption},
    CaptionCase{"a_restore_unlike_its_backup", [] {
                    // The same link, now inside the backup, so the restore's copy differs from its
                    // source.
                    std::filesystem::create_symlink("/proc/self/status", Native("Sicherung/Data/Protokoll.txt"));
                    ReplaceWithCopyOf("C:\\Sicherung\\Data", "C:\\Users\\Public\\QUENTARO\\Zentavo");
                }, "Die Kopie wurde nicht übernommen:\n\"C:\\Sicherung\\Data\\Protokoll.txt\"", kShellCaption}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.pszName); });

} // namespace
