// The backup copy renewed through a complete new copy beside it, checked against what it was
// copied from, swapped in by one exchange of names or, where the file system has none, by two
// renames, and a renewal that was killed between its two renames finished by the next one.
#include "suite/DataFolderSwap.h"

#include "platform/test/accounts.h"
#include "platform/test/failpoints.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/deepfolder.h"
#include "platform/test/fuseplace.h"
#include "platform/test/testvariable.h"

#include "DriveRootFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char kParent[] = "C:\\Sicherung";

// The layer as on a file system that cannot trade two names in one step, or one whose syncfs does
// not reach its medium (FUSE).
const char kNoExchange[] = "ZENTAVO_NO_RENAME_EXCHANGE";
const char kNoSyncfs[] = "ZENTAVO_NO_SYNCFS";

// The names in the backup's parent folder.
std::set<std::string> BesideTheBackup()
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Native("Sicherung")))
        names.insert(entry.path().filename().string());
    return names;
}

// The message that names the entry of the old backup left out of the new one.
CString LeftOutMessage(const char* pszEntry)
{
    return CString("Diese Einträge der bisherigen Sicherung konnten nicht gelesen werden\n"
                   "und fehlen in der neuen Sicherung:\nC:\\Sicherung\\Data\\") + pszEntry;
}

// Renews the backup over what the test put: the data folder's files are in it, and the one message
// names the old backup's entry that was left out, where pszLeftOut names one; else none comes.
void ExpectRenewedLeavingOut(const char* pszLeftOut)
{
    CTestScript script;
    if (pszLeftOut)
        script.MessageBox(IDOK);
    ASSERT_TRUE(RefreshBackupCopy(kDataFolder, kParent));
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "19");
    if (pszLeftOut) {
        ASSERT_EQ(script.MessageBoxes().size(), 1u);
        EXPECT_EQ(script.MessageBoxes()[0].strText, LeftOutMessage(pszLeftOut));
    } else {
        EXPECT_TRUE(script.MessageBoxes().empty());
    }
}

TEST(BackupCopy, RenewsTheBackupAndKeepsWhatOnlyItHolds)
{
    PutDataFolderAndOldBackup();
    ASSERT_TRUE(RefreshBackupCopy(kDataFolder, kParent));
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "19");
    EXPECT_EQ(Content("Sicherung/Data/RechnungenVerwalten/neu.dat"), "neu");
    EXPECT_FALSE(fs::exists(Native("Sicherung/Data/RechnungenVerwalten/alt.dat"))) << "the archive is the data folder's";
    EXPECT_EQ(Content("Sicherung/Data/Nur in der Sicherung.txt"), "bleibt");
    EXPECT_TRUE(fs::exists(Native("Sicherung/Data/Datensicherung wiederherstellen.sic")));
    EXPECT_EQ(BesideTheBackup(), (std::set<std::string>{"Data", ".Data-weg"})) << "yesterday's goes later";
    RemoveSupersededCopies();
    EXPECT_EQ(BesideTheBackup(), std::set<std::string>{"Data"}) << "nothing is left beside the backup";
}

// A removal cut short is no backup: it never takes the place of a missing one, and the next renewal
// ends it.
TEST(BackupCopy, ARemovalCutShortIsNeverABackupAndEndsWithTheNextRenewal)
{
    PutDataFolderAndOldBackup();
    Put("Sicherung/.Data-weg/1/Mwst.dat", "halb entfernt");
    ASSERT_TRUE(RefreshBackupCopy(kDataFolder, kParent));
    RemoveSupersededCopies();
    EXPECT_EQ(BesideTheBackup(), std::set<std::string>{"Data"});

    Put("Sicherung/.Data-weg/1/Mwst.dat", "halb entfernt");
    fs::remove_all(Native("Sicherung/Data"));
    EXPECT_FALSE(FinishInterruptedSwap(kParent));
    EXPECT_EQ(BesideTheBackup(), std::set<std::string>{".Data-weg"});
}

TEST(BackupCopy, AFailedCopyKeepsTheOldBackupAndTheData)
{
    PutDataFolderAndOldBackup();
    // A link to nowhere, which the shell cannot copy.
    fs::create_symlink(Native("nirgends.dat"), Native("Users/Public/QUENTARO/Zentavo/Data/zzz-kaputt.dat"));
    CTestScript script;
    script.MessageBox(IDOK);   // the shell's own error box
    EXPECT_FALSE(RefreshBackupCopy(kDataFolder, kParent));
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "16");
    EXPECT_EQ(Content("Sicherung/Data/RechnungenVerwalten/alt.dat"), "alt");
    EXPECT_EQ(Content("Users/Public/QUENTARO/Zentavo/Data/Mwst.dat"), "19");
    RemoveSupersededCopies();
    EXPECT_EQ(BesideTheBackup(), std::set<std::string>{"Data"});
}

// A disk that fails once, at each step of a renewal in turn (a write, a flush, a rename): the
// renewal fails and leaves the old backup, the data and nothing beside them, until it has no step
// left to fail. A failure ignored shows as a renewal that succeeds before a later step still fails.
void ExpectEachStepFailedKeepsTheOldBackup();

TEST(BackupCopy, FailsAtEachOfItsStepsAndKeepsTheOldBackup)
{
    ExpectEachStepFailedKeepsTheOldBackup();
}

TEST(BackupCopy, FailsAtEachOfItsStepsAndKeepsTheOldBackupWithoutAnExchange)
{
    const CTestVariable withoutExchange(kNoExchange);
    ExpectEachStepFailedKeepsTheOldBackup();
}

// Where syncfs does not reach the medium (FUSE), each file and folder of the copy has a flush of its
// own; each may fail.
TEST(BackupCopy, FailsAtEachOfItsStepsAndKeepsTheOldBackupWhereSyncfsDoesNotReachTheMedium)
{
    const CTestVariable withoutSyncfs(kNoSyncfs);
    ExpectEachStepFailedKeepsTheOldBackup();
}

// The flushes of a renewal: where syncfs does not reach the medium, one for each file and folder of
// the new backup in place of the one flush of the whole file system at the end, beside those of the
// folders made and renamed, which it has everywhere.
TEST(BackupCopy, FlushesEachFileAndFolderOfItsCopyWhereSyncfsDoesNotReachTheMedium)
{
    if (const std::string whyNot = AfxTestWhyOneFlushMissesTheMedium(Native("").string()); !whyNot.empty())
        GTEST_SKIP() << whyNot;
    long nFlushes[2] = {};
    for (const bool bWithoutSyncfs : {false, true}) {
        fs::remove_all(Native("Sicherung"));
        fs::remove_all(Native("Users"));
        PutDataFolderAndOldBackup();
        std::optional<CTestVariable> withoutSyncfs;
        if (bWithoutSyncfs)
            withoutSyncfs.emplace(kNoSyncfs);
        AfxArmFailPoints(100000, EIO, false, {"flush"});
        const BOOL bRenewed = RefreshBackupCopy(kDataFolder, kParent);
        nFlushes[bWithoutSyncfs] = AfxFailPointsPassed();
        AfxArmFailPoints(0, 0, false);
        ASSERT_TRUE(bRenewed);
    }
    const auto entries = fs::recursive_directory_iterator(Native("Sicherung/Data"));
    const long nEntries = long(std::distance(fs::begin(entries), fs::end(entries)));
    EXPECT_EQ(nEntries, 5) << "the marker, Mwst.dat, the backup's own file, the archive and its record";
    EXPECT_EQ(nFlushes[true], nFlushes[false] + nEntries);
}

void ExpectEachStepFailedKeepsTheOldBackup()
{
    AfxSetModalHook([](const AfxModalRequest&, AfxModalAnswer& answer) {
        answer.nResult = IDOK; // the shell's own error box
        return true;
    });
    std::vector<bool> renewed;
    const auto threeRenewalsInARow = [&] {
        return renewed.size() >= 3 && std::all_of(renewed.end() - 3, renewed.end(), [](bool b) { return b; });
    };
    for (long n = 1; n < 200 && !threeRenewalsInARow(); ++n) {
        fs::remove_all(Native("Sicherung"));
        fs::remove_all(Native("Users"));
        PutDataFolderAndOldBackup();
        AfxArmFailPoints(n, EIO, false);
        renewed.push_back(RefreshBackupCopy(kDataFolder, kParent));
        AfxArmFailPoints(0, 0, false);
        const char* pszBackupMwst = renewed.back() ? "19" : "16";
        EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), pszBackupMwst) << "failed at point " << n;
        EXPECT_EQ(Content("Sicherung/Data/Nur in der Sicherung.txt"), "bleibt") << "failed at point " << n;
        EXPECT_EQ(Content("Users/Public/QUENTARO/Zentavo/Data/Mwst.dat"), "19") << "failed at point " << n;
        RemoveSupersededCopies();
        EXPECT_EQ(BesideTheBackup(), std::set<std::string>{"Data"}) << "failed at point " << n;
    }
    AfxSetModalHook(nullptr);
    ASSERT_GT(renewed.size(), 3u);
    const auto firstRenewal = std::find(renewed.begin(), renewed.end(), true);
    EXPECT_EQ(std::find(firstRenewal, renewed.end(), false), renewed.end())
        << "a renewal succeeded at point " << (firstRenewal - renewed.begin() + 1) << " although a later step fails";
}

// What a renewal killed at some point leaves beside the backup; each copy holds Stand.txt naming it.
struct InterruptedCase {
    const char* pszName;
    bool bBackup, bOldCopy, bNewCopy, bNewCopyComplete;
    const char* pszBackupAfter;        // Stand.txt of "Data" afterwards; null: still no "Data"
    std::set<std::string> leftAfter;   // what lies beside it afterwards
};

class InterruptedSwap : public ::testing::TestWithParam<InterruptedCase> {};

void ExpectFinished(const InterruptedCase& c);

TEST_P(InterruptedSwap, IsFinishedWithoutLosingBothCopies)
{
    ExpectFinished(GetParam());
}

TEST_P(InterruptedSwap, IsFinishedWithoutLosingBothCopiesWithoutAnExchange)
{
    const CTestVariable withoutExchange(kNoExchange);
    ExpectFinished(GetParam());
}

void ExpectFinished(const InterruptedCase& c)
{
    fs::create_directories(Native("Sicherung"));
    if (c.bBackup)
        Put("Sicherung/Data/Stand.txt", "Data");
    if (c.bOldCopy)
        Put("Sicherung/.Data-alt/Stand.txt", "alt");
    if (c.bNewCopy)
        Put("Sicherung/.Data-neu/Stand.txt", "neu");
    if (c.bNewCopyComplete)
        Put("Sicherung/.Data-neu.komplett", "");
    EXPECT_EQ(FinishInterruptedSwap(kParent), c.pszBackupAfter != nullptr);
    if (c.pszBackupAfter) {
        EXPECT_EQ(Content("Sicherung/Data/Stand.txt"), c.pszBackupAfter);
    }
    RemoveSupersededCopies();
    EXPECT_EQ(BesideTheBackup(), c.leftAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, InterruptedSwap, ::testing::Values(
    InterruptedCase{"between_the_renames", false, true, true, true, "neu", {"Data"}},
    InterruptedCase{"new_copy_not_marked_complete", false, true, true, false, "alt", {"Data", ".Data-neu"}},
    InterruptedCase{"only_the_old_copy", false, true, false, false, "alt", {"Data"}},
    InterruptedCase{"only_a_complete_new_copy", false, false, true, true, "neu", {"Data"}},
    InterruptedCase{"only_an_incomplete_new_copy", false, false, true, false, nullptr, {".Data-neu"}},
    InterruptedCase{"mark_without_its_copy", false, true, false, true, "alt", {"Data", ".Data-neu.komplett"}},
    InterruptedCase{"killed_while_copying", true, false, true, false, "Data", {"Data", ".Data-neu"}},
    // Both renames not yet on disk when the machine went off.
    InterruptedCase{"complete_new_copy_beside_the_old_backup", true, false, true, true, "neu", {"Data"}},
    InterruptedCase{"complete_new_copy_beside_the_old_backup_and_a_leftover", true, true, true, true, "neu", {"Data"}},
    InterruptedCase{"killed_after_the_renames", true, true, false, true, "Data", {"Data", ".Data-alt", ".Data-neu.komplett"}}),
    [](const ::testing::TestParamInfo<InterruptedCase>& info) { return std::string(info.param.pszName); });

// A file whose listed size is not what its read gives (a link to a file of /proc): its copy cannot
// be told from one that lost part of it, and neither the backup nor the restore takes it.
TEST(BackupCopy, ACopyThatDiffersFromItsSourceIsNotSwappedIn)
{
    const std::function<BOOL()> copies[] = {
        [] { return RefreshBackupCopy(kDataFolder, kParent); },
        [] { return ReplaceWithCopyOf(kDataFolder, kParent); },
    };
    for (const auto& copy : copies) {
        fs::remove_all(Native("Sicherung"));
        fs::remove_all(Native("Users"));
        PutDataFolderAndOldBackup();
        fs::create_symlink("/proc/self/status", Native(InData("Protokoll.txt")));
        CTestScript script;
        script.MessageBox(IDOK);
        EXPECT_FALSE(copy());
        ASSERT_EQ(script.MessageBoxes().size(), 1u);
        EXPECT_EQ(script.MessageBoxes()[0].strText,
                  CString("Die Kopie wurde nicht übernommen:\n\"C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Protokoll.txt\"\n"
                          "ist in ihr nicht so wie im Original (Name, Art oder Größe)."));
        EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "16");
        EXPECT_EQ(Content("Sicherung/Data/RechnungenVerwalten/alt.dat"), "alt");
        RemoveSupersededCopies();
        EXPECT_EQ(BesideTheBackup(), std::set<std::string>{"Data"});
    }
}

// An old entry that cannot be read: one the data folder holds too is not read at all, one only the
// backup holds is left out and named, and neither keeps the new backup away.
struct OldEntryCase {
    const char* pszName;
    const char* pszEntry;   // below the old backup
    FileDamage damage;
    const char* pszLeftOut; // named in the message; null: none comes
};

class UnreadableOldEntry : public ::testing::TestWithParam<OldEntryCase> {};

TEST_P(UnreadableOldEntry, KeepsNoNewBackupAway)
{
    const OldEntryCase& c = GetParam();
    PutDataFolderAndOldBackup();
    Put("Sicherung/Data/Eigene/Brief.txt", "eigen");
    PutDamageInPlaceOf(std::string("Sicherung/Data/") + c.pszEntry, c.damage);
    ASSERT_NO_FATAL_FAILURE(ExpectRenewedLeavingOut(c.pszLeftOut));
    EXPECT_EQ(Content("Sicherung/Data/RechnungenVerwalten/neu.dat"), "neu");
    EXPECT_EQ(fs::exists(Native("Sicherung/Data/Nur in der Sicherung.txt")), std::string(c.pszEntry) != "Nur in der Sicherung.txt");
    EXPECT_EQ(fs::exists(Native("Sicherung/Data/Eigene")), std::string(c.pszEntry).rfind("Eigene", 0) != 0);
    RemoveSupersededCopies();
    EXPECT_EQ(BesideTheBackup(), std::set<std::string>{"Data"});
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableOldEntry, ::testing::Values(
    OldEntryCase{"replaced_by_the_data_folders_own_read_error", "Mwst.dat", FileDamage::ReadError, nullptr},
    OldEntryCase{"replaced_by_the_data_folders_own_fifo", "Mwst.dat", FileDamage::Fifo, nullptr},
    OldEntryCase{"replaced_by_the_data_folders_own_folder", "Mwst.dat", FileDamage::Folder, nullptr},
    OldEntryCase{"only_in_the_backup_read_error", "Nur in der Sicherung.txt", FileDamage::ReadError, "Nur in der Sicherung.txt"},
    OldEntryCase{"only_in_the_backup_fifo", "Nur in der Sicherung.txt", FileDamage::Fifo, "Nur in der Sicherung.txt"},
    OldEntryCase{"in_a_folder_only_in_the_backup", "Eigene/Brief.txt", FileDamage::ReadError, "Eigene"}),
    [](const ::testing::TestParamInfo<OldEntryCase>& info) { return std::string(info.param.pszName); });

// A folder only the old backup holds that cannot be listed is left out and named like a file that
// cannot be read, not copied half.
TEST(UnreadableOldFolder, IsLeftOutAndNamed)
{
    PutDataFolderAndOldBackup();
    Put("Sicherung/Data/Eigene/Brief.txt", "eigen");
    CTestScript script;
    script.MessageBox(IDOK);
    AfxArmFailPoints(1, EACCES, true, {"list", "Eigene"});
    const BOOL bRefreshed = RefreshBackupCopy(kDataFolder, kParent);
    AfxArmFailPoints(0, 0, false);
    ASSERT_TRUE(bRefreshed);
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "19");
    EXPECT_FALSE(fs::exists(Native("Sicherung/Data/Eigene")));
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strText, LeftOutMessage("Eigene"));
    RemoveSupersededCopies();
    EXPECT_EQ(BesideTheBackup(), std::set<std::string>{"Data"});
}

// A folder only the old backup holds that lies deeper than the copy walks, is named by a longer path
// than the system names, or holds a link to a folder (to its own parent, which a walk that followed
// it would never leave) is left out and named; the renewal completes, one within the bounds is kept.
struct OldFolderWalkCase {
    const char* pszName;
    std::function<void()> put;  // below the old backup
    const char* pszLeftOut;     // named in the message; null: kept whole
};

class OldFolderWalk : public ::testing::TestWithParam<OldFolderWalkCase> {};

TEST_P(OldFolderWalk, IsKeptWithinTheWalksBoundsAndElseLeftOutAndNamed)
{
    const OldFolderWalkCase& c = GetParam();
    PutDataFolderAndOldBackup();
    c.put();
    ASSERT_NO_FATAL_FAILURE(ExpectRenewedLeavingOut(c.pszLeftOut));
    EXPECT_EQ(Content("Sicherung/Data/Nur in der Sicherung.txt"), "bleibt");
    if (c.pszLeftOut) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(Native("Sicherung/Data/") / c.pszLeftOut)));
    }
    RemoveSupersededCopies();
    EXPECT_EQ(BesideTheBackup(), std::set<std::string>{"Data"});
}

INSTANTIATE_TEST_SUITE_P(Table, OldFolderWalk, ::testing::Values(
    OldFolderWalkCase{"a_folder_200_levels_deep", [] {
        ASSERT_TRUE(AfxTestMakeFolderChain(Native("Sicherung/Data/Tief").string(), 200));
    }, nullptr},
    OldFolderWalkCase{"a_folder_300_levels_deep", [] {
        ASSERT_TRUE(AfxTestMakeFolderChain(Native("Sicherung/Data/Tief").string(), 300));
    }, "Tief"},
    OldFolderWalkCase{"a_path_longer_than_the_system_names", [] {
        ASSERT_TRUE(AfxTestMakeFolderChain(Native("Sicherung/Data/Lang").string(), 25, 200));
    }, "Lang"},
    OldFolderWalkCase{"a_link_to_its_own_parent", [] {
        Put("Sicherung/Data/Eigene/Brief.txt", "eigen");
        fs::create_symlink("..", Native("Sicherung/Data/Eigene/zurueck"));
    }, "Eigene"},
    OldFolderWalkCase{"a_link_to_the_backup_itself", [] { fs::create_symlink(".", Native("Sicherung/Data/Schleife")); },
                      "Schleife"}),
    [](const ::testing::TestParamInfo<OldFolderWalkCase>& info) { return std::string(info.param.pszName); });

// A folder of the data folder deeper than the copy walks fails the renewal with the shell's message
// naming where it stopped, and leaves the old backup and no copy beside it.
TEST(BackupCopy, ADataFolderTooDeepToCopyKeepsTheOldBackup)
{
    PutDataFolderAndOldBackup();
    ASSERT_TRUE(AfxTestMakeFolderChain(Native(InData("Tief")).string(), 300));
    CTestScript script;
    script.MessageBox(IDOK);
    EXPECT_FALSE(RefreshBackupCopy(kDataFolder, kParent));
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    std::string stoppedAt = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Tief";
    for (int level = 1; level <= 256; ++level)
        stoppedAt += "\\" + std::to_string(level);
    EXPECT_EQ(script.MessageBoxes()[0].strText,
              CString(("\"" + stoppedAt + "\" liegt zu tief in Unterordnern und kann nicht kopiert werden.").c_str()));
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "16");
    RemoveSupersededCopies();
    EXPECT_EQ(BesideTheBackup(), std::set<std::string>{"Data"});
}

TEST(BackupCopy, ARenewalFinishesAnInterruptedOneFirst)
{
    PutDataFolderAndOldBackup();
    fs::rename(Native("Sicherung/Data"), Native("Sicherung/.Data-alt"));
    Put("Sicherung/.Data-neu/Mwst.dat", "halb");
    ASSERT_TRUE(RefreshBackupCopy(kDataFolder, kParent));
    EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "19");
    EXPECT_EQ(Content("Sicherung/Data/Nur in der Sicherung.txt"), "bleibt") << "renewed from the old copy";
    RemoveSupersededCopies();
    EXPECT_EQ(BesideTheBackup(), std::set<std::string>{"Data"});
}

TEST(BackupCopy, NothingToRenewWithoutABackup)
{
    PutDataFolderAndOldBackup();
    fs::remove_all(Native("Sicherung/Data"));
    Put("Sicherung/.Data-neu/Mwst.dat", "halb");
    EXPECT_FALSE(RefreshBackupCopy(kDataFolder, kParent));
    EXPECT_EQ(BesideTheBackup(), std::set<std::string>{".Data-neu"});
}


// A place other accounts may write (a shared folder, a group's folder, a network share): another
// account plants one of the swap's names, as a link to a folder of its own or as a real entry of its
// own. The backup and the restore leave it as it is, name it and refuse; nothing of the shop's data
// moves into the other account's folder. "Data" is the shop's whoever renewed it last: another
// account's real "Data" is renewed.
enum class Planted { LinkToItsFolder, ItsOwnEntry };

// The two swaps: the exit backup renews "C:\Sicherung\Data", the restore the data folder.
struct Swap {
    const char* pszName;
    const char* pszPlace;         // below the drive root
    const char* pszPlaceFolder;   // as the programs name it
    std::function<BOOL()> run;
    const char* pszRenewedRate;   // Mwst.dat of the renewed "Data"
};

const Swap kSwaps[] = {
    {"ExitBackup", "Sicherung/", "C:\\Sicherung", [] { return RefreshBackupCopy(kDataFolder, kParent); }, "19"},
    {"Restore", "Users/Public/QUENTARO/Zentavo/", "C:\\Users\\Public\\QUENTARO\\Zentavo",
     [] { return ReplaceWithCopyOf("C:\\Sicherung\\Data", "C:\\Users\\Public\\QUENTARO\\Zentavo"); }, "16"},
};

void PrintTo(const Swap& swap, std::ostream* os)
{
    *os << swap.pszName;
}

const char* const kSwapNames[] = {"Data", ".Data-neu", ".Data-alt", ".Data-weg", ".Data-neu.komplett"};

void ChownAll(const fs::path& path)
{
    AfxTestGiveToAccount(path.string(), kTestOtherAccount);
    if (!fs::is_directory(fs::symlink_status(path)))
        return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path))
        AfxTestGiveToAccount(entry.path().string(), kTestOtherAccount);
}

void Plant(const std::string& relative, Planted planted)
{
    Put("Fremd/privat.txt", "fremd");
    ChownAll(Native("Fremd"));
    fs::remove_all(Native(relative));
    if (planted == Planted::LinkToItsFolder)
        fs::create_directory_symlink(Native("Fremd"), Native(relative));
    else if (relative.ends_with(".komplett"))
        Put(relative, "");
    else
        Put(relative + "/Rest.txt", "rest");
    ChownAll(Native(relative));
}

// Each entry below the path, a link not followed, with its owner and what it holds or points to.
std::map<std::string, std::string> EntriesAt(const fs::path& path)
{
    std::map<std::string, std::string> entries;
    const auto note = [&](const fs::path& entry) {
        struct stat st {};
        lstat(entry.c_str(), &st);
        const std::string content = S_ISLNK(st.st_mode) ? "-> " + fs::read_symlink(entry).string()
                                    : S_ISREG(st.st_mode) ? AfxTestFileContent(entry) : "folder";
        entries[entry.lexically_relative(path.parent_path()).string()] = std::to_string(st.st_uid) + " " + content;
    };
    note(path);
    if (!fs::is_directory(fs::symlink_status(path)))
        return entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path))
        note(entry.path());
    return entries;
}

class PlantedAtThePlace : public ::testing::TestWithParam<std::tuple<Swap, const char*, Planted>> {};

TEST_P(PlantedAtThePlace, IsLeftAsItIsAndNamed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes another account's entries here";
    const auto& [swap, pszName, planted] = GetParam();
    PutDataFolderAndOldBackup();
    const std::string entry = std::string(swap.pszPlace) + pszName;
    Plant(entry, planted);
    const std::map<std::string, std::string> plantedBefore = EntriesAt(Native(entry));
    const std::map<std::string, std::string> foreignBefore = EntriesAt(Native("Fremd"));
    const bool bRenewed = planted == Planted::ItsOwnEntry && std::string(pszName) == "Data";
    CTestScript script;
    if (!bRenewed)
        script.MessageBox(IDOK);
    EXPECT_EQ(swap.run(), bRenewed);
    RemoveSupersededCopies();
    EXPECT_EQ(EntriesAt(Native("Fremd")), foreignBefore) << "nothing moved into the other account's folder";
    if (bRenewed) {
        EXPECT_EQ(Content(std::string(swap.pszPlace) + "Data/Mwst.dat"), swap.pszRenewedRate);
        return;
    }
    EXPECT_EQ(EntriesAt(Native(entry)), plantedBefore);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    const CString strText = script.MessageBoxes()[0].strText;
    EXPECT_GE(strText.Find("Die Daten wurden nicht kopiert:\n\"" + CString(swap.pszPlaceFolder) + "\\" + pszName + "\"\n"), 0)
        << strText.GetString();
    if (planted == Planted::LinkToItsFolder) {
        EXPECT_GE(strText.Find("ist eine Verknüpfung. Ihr wird nicht gefolgt"), 0) << strText.GetString();
    } else {
        EXPECT_GE(strText.Find("gehört dem Benutzerkonto \"12345\""), 0) << strText.GetString();
        EXPECT_GE(strText.Find("Entfernen Sie es als \"12345\" (oder als root)"), 0) << strText.GetString();
        EXPECT_GE(strText.Find("umask 002"), 0) << strText.GetString();
    }
    if (std::string(pszName) != "Data") {
        EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "16");
        EXPECT_EQ(Content(InData("Mwst.dat")), "19");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PlantedAtThePlace,
    ::testing::Combine(::testing::ValuesIn(kSwaps), ::testing::ValuesIn(kSwapNames),
                       ::testing::Values(Planted::LinkToItsFolder, Planted::ItsOwnEntry)),
    [](const ::testing::TestParamInfo<std::tuple<Swap, const char*, Planted>>& info) {
        std::string name = std::string(std::get<0>(info.param).pszName) + "_" + std::get<1>(info.param);
        name += std::get<2>(info.param) == Planted::LinkToItsFolder ? "_Link" : "_OtherAccounts";
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// An entry of the user's own where the swap puts one of the other kind is left and named too.
TEST(WrongKindAtThePlace, IsLeftAsItIsAndNamed)
{
    struct Case {
        const char* pszEntry;
        bool bFolder;
        const char* pszNamed;
    };
    const Case cases[] = {
        {".Data-weg", false, "\"C:\\Sicherung\\.Data-weg\"\nist kein Ordner und bleibt, wie es ist."},
        {".Data-neu.komplett", true, "\"C:\\Sicherung\\.Data-neu.komplett\"\nist keine Datei und bleibt, wie es ist."},
    };
    for (const Case& c : cases) {
        fs::remove_all(Native("Sicherung"));
        PutDataFolderAndOldBackup();
        const std::string entry = std::string("Sicherung/") + c.pszEntry;
        Put(c.bFolder ? entry + "/eigen.txt" : entry, "eigen");
        CTestScript script;
        script.MessageBox(IDOK);
        EXPECT_FALSE(RefreshBackupCopy(kDataFolder, kParent)) << c.pszEntry;
        ASSERT_EQ(script.MessageBoxes().size(), 1u);
        EXPECT_GE(script.MessageBoxes()[0].strText.Find(c.pszNamed), 0) << script.MessageBoxes()[0].strText.GetString();
        EXPECT_EQ(Content(c.bFolder ? entry + "/eigen.txt" : entry), "eigen");
        EXPECT_EQ(Content("Sicherung/Data/Mwst.dat"), "16");
    }
}

// Where no "Data" is left, a swap cut short is finished with the real copies it left, whichever
// account's program was cut short, as the start, the exit backup and the restore finish it; a link
// among them is never taken, followed or removed, and nothing moves into the other account's folder.
// The start guards the copy that is to become "Data" before it finishes the swap.
struct WithoutDataCase {
    const char* pszName;
    std::function<void()> leave;
    const char* pszBecoming;           // the copy the start guards; "": none
    const char* pszDataAfter;          // Stand.txt of "Data" afterwards; null: still no "Data"
    std::set<std::string> leftAfter;
};

void LeaveCopy(const char* pszName, const char* pszStand)
{
    Put(std::string("Sicherung/") + pszName + "/Stand.txt", pszStand);
}

void LeaveLink(const char* pszName)
{
    Plant(std::string("Sicherung/") + pszName, Planted::LinkToItsFolder);
}

const WithoutDataCase kWithoutDataCases[] = {
    {"another_accounts_restore_between_its_renames", [] {
         LeaveCopy(".Data-neu", "neu");
         Put("Sicherung/.Data-neu.komplett", "");
         LeaveCopy(".Data-alt", "alt");
         for (const char* pszName : {".Data-neu", ".Data-neu.komplett", ".Data-alt"})
             ChownAll(Native(std::string("Sicherung/") + pszName));
     }, ".Data-neu", "neu", {"Data"}},
    {"a_link_for_the_complete_new_copy", [] {
         LeaveLink(".Data-neu");
         Put("Sicherung/.Data-neu.komplett", "");
         LeaveCopy(".Data-alt", "alt");
     }, ".Data-alt", "alt", {"Data", ".Data-neu", ".Data-neu.komplett"}},
    {"a_link_for_the_old_copy", [] { LeaveLink(".Data-alt"); }, "", nullptr, {".Data-alt"}},
    {"a_link_for_the_superseded_copies", [] {
         LeaveCopy(".Data-neu", "neu");
         Put("Sicherung/.Data-neu.komplett", "");
         LeaveCopy(".Data-alt", "alt");
         LeaveLink(".Data-weg");
     }, ".Data-neu", "neu", {"Data", ".Data-weg"}},
};

const std::function<BOOL()> kFinishes[] = {
    [] { return FinishInterruptedSwap(kParent); },
    [] {
        FinishInterruptedRestore(kParent);
        return BOOL(fs::is_directory(fs::symlink_status(Native("Sicherung/Data"))));
    },
};

TEST(SwapWithoutData, IsFinishedWithRealCopiesOfAnyAccountNeverThroughALink)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes another account's entries here";
    for (const WithoutDataCase& c : kWithoutDataCases) {
        for (const std::function<BOOL()>& finish : kFinishes) {
            fs::remove_all(Native("Sicherung"));
            fs::create_directories(Native("Sicherung"));
            c.leave();
            std::map<std::string, std::string> linksBefore;
            for (const char* pszName : kSwapNames)
                if (fs::is_symlink(Native(std::string("Sicherung/") + pszName)))
                    linksBefore.merge(EntriesAt(Native(std::string("Sicherung/") + pszName)));
            const std::map<std::string, std::string> foreignBefore = EntriesAt(Native("Fremd"));
            EXPECT_EQ(FolderBecomingData(kParent), *c.pszBecoming ? CString(kParent) + "\\" + c.pszBecoming : CString())
                << c.pszName;
            EXPECT_EQ(finish(), c.pszDataAfter != nullptr) << c.pszName;
            if (c.pszDataAfter) {
                EXPECT_EQ(Content("Sicherung/Data/Stand.txt"), c.pszDataAfter) << c.pszName;
            }
            RemoveSupersededCopies();
            EXPECT_EQ(BesideTheBackup(), c.leftAfter) << c.pszName;
            for (const auto& [strLink, strTarget] : linksBefore)
                EXPECT_EQ(EntriesAt(Native("Sicherung/" + strLink)), (std::map<std::string, std::string>{{strLink, strTarget}}))
                    << c.pszName;
            EXPECT_EQ(EntriesAt(Native("Fremd")), foreignBefore) << c.pszName;
        }
    }
}

}  // namespace
