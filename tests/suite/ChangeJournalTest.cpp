// The journal of a change of several files: a complete one is rolled forward at the start, one cut
// short or damaged anywhere is dropped, one naming a file outside the data folder writes nothing,
// and no listing, copy or backup ever sees it.
#include "suite/ChangeJournal.h"

#include "suite/DataFolderSwap.h"
#include "suite/InstallLayout.h"

#include "platform/test/afxtestscript.h"
#include "platform/test/failpoints.h"
#include "platform/test/immutable.h"

#include "ChangeJournalFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The hidden temporaries left in the data folder: all but the journal's lock and, where wanted, the
// journal itself.
std::vector<std::string> TemporariesLeft(bool bButTheJournal)
{
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(Native(kData))) {
        const std::string name = entry.path().filename().string();
        if (AfxIsTemporarySaveName(name.c_str()) && name != ".~Aenderungsjournal.lock.zsave"
            && !(bButTheJournal && name == kChangeJournalName))
            left.push_back(name);
    }
    return left;
}

TEST_F(ChangeJournal, ACompleteJournalIsRolledForwardAtTheStart)
{
    PutJournal(Text(ChangeJournalBytes(kBasePath, kChange)));
    LayOutInstallation("C:\\Nirgends", kBasePath); // no skeleton there: only what comes first is done
    EXPECT_TRUE(IsNew());
    EXPECT_FALSE(fs::exists(Native(kJournal)));
}

// Cut short after any of its bytes, or with any byte changed, the journal is no change at all: a
// file it removes stays too.
TEST_F(ChangeJournal, AJournalCutShortOrDamagedIsDropped)
{
    PutReplacedRecord();
    for (const std::vector<ChangedFile>& change : {kChange, Replacing(kChange)}) {
        const std::string complete = Text(ChangeJournalBytes(kBasePath, change));
        std::vector<std::string> damaged;
        for (size_t n = 0; n < complete.size(); ++n) {
            damaged.push_back(complete.substr(0, n));
            std::string changed = complete;
            changed[n] = char(changed[n] ^ 0x01);
            damaged.push_back(changed);
        }
        damaged.push_back(complete + "x");
        for (const std::string& journal : damaged) {
            PutOldFiles();
            PutReplacedRecord();
            PutJournal(journal);
            EXPECT_TRUE(FinishJournaledChange(kBasePath));
            EXPECT_TRUE(IsOld()) << journal;
            EXPECT_TRUE(ReplacedRecordThere()) << journal;
            EXPECT_FALSE(fs::exists(Native(kJournal))) << journal;
        }
    }
}

// A name that would lead out of the data folder, or onto a save's temporary, makes the journal
// damaged: none of its files is written.
TEST_F(ChangeJournal, AJournalNamingAFileOutsideTheDataFolderWritesNothing)
{
    for (const char* pszName : {"..\\Boese.dat", "C:\\Boese.dat", "\\Boese.dat", "RechnungenVerwalten\\..\\..\\Boese.dat",
                                "../Boese.dat", "RechnungenVerwalten\\\\Boese.dat", ".~Boese.dat.Ab12Cd.zsave", ""}) {
        PutOldFiles();
        std::vector<ChangedFile> change = kChange;
        change.push_back({pszName, "böse"});
        PutJournal(Text(ChangeJournalBytes(kBasePath, change)));
        EXPECT_TRUE(FinishJournaledChange(kBasePath));
        EXPECT_TRUE(IsOld()) << pszName;
        EXPECT_FALSE(fs::exists(Native("Users/Public/QUENTARO/Zentavo/Boese.dat"))) << pszName;
        EXPECT_FALSE(fs::exists(Native("Boese.dat"))) << pszName;
        EXPECT_FALSE(fs::exists(Native(kJournal))) << pszName;
    }
}

TEST_F(ChangeJournal, AChangeOfAFileOutsideTheDataFolderIsRefused)
{
    const CString strOutside = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Boese.dat";
    FileChangeFailure failure;
    EXPECT_FALSE(SaveFilesAsOneChange(kBasePath, {{CString(kDataFolder) + "\\Mwst.dat", "7"}, {strOutside, "böse"}}, failure));
    EXPECT_EQ(failure.strPath, strOutside);
    EXPECT_EQ(failure.strReason, strOutside + " enthält einen ungültigen Pfad.");
    EXPECT_FALSE(fs::exists(Native(InData("Mwst.dat"))));
    EXPECT_FALSE(fs::exists(Native("Users/Public/QUENTARO/Zentavo/Boese.dat")));
}

// Changes reach the files in their order: one a run left behind is completed before the next.
TEST_F(ChangeJournal, AChangeLeftBehindIsCompletedBeforeTheNext)
{
    PutJournal(Text(ChangeJournalBytes(kBasePath, kChange)));
    FileChangeFailure failure;
    const CString strList = CString(kDataFolder) + "\\RechnungListenfeldOffeneRechnungen.dat";
    const CString strPaid = CString(kDataFolder) + "\\RechnungListenfeldBezahlteRechnungen.dat";
    ASSERT_TRUE(SaveFilesAsOneChange(kBasePath, {{strList, "A\r\n"}, {strPaid, "B\r\n"}}, failure));
    EXPECT_EQ(Content(kRecord), Text(kChange[0].strBytes));
    EXPECT_EQ(Content(InData("RechnungListenfeldOffeneRechnungen.dat")), "A\r\n");
    EXPECT_EQ(Content(InData("RechnungListenfeldBezahlteRechnungen.dat")), "B\r\n");
    EXPECT_FALSE(fs::exists(Native(kJournal)));
}

// A journal is rolled forward only over files that hold what they held when it was written, or
// their new bytes: a kill after the record was written leaves a change to complete, while a list
// that another program (an older build that passes over the journal) wrote since makes the
// journal stale, and the files are kept as they are.
TEST_F(ChangeJournal, AJournalIsRolledForwardOnlyOverTheFilesItWasWrittenAgainst)
{
    const std::string kList = InData("RechnungListenfeldOffeneRechnungen.dat");
    const std::string kMovedSince = "Datum 01.02.2024  -  Rechnungsnummer 7\r\n";
    const struct {
        const char* pszCase;
        bool bRecordWritten;      // the kill came after the record took its place
        const char* pszListSince; // what the list holds when the journal is found
        bool bRolledForward;
    } kCases[] = {
        {"killed before any file", false, "A\r\n", true},
        {"killed after the record", true, "A\r\n", true},
        {"the list changed since", false, kMovedSince.c_str(), false},
        {"the record written, the list changed since", true, kMovedSince.c_str(), false},
        {"the list emptied since", false, "", false},
    };
    for (const auto& c : kCases) {
        PutOldFiles();
        PutJournal(Text(ChangeJournalBytes(kBasePath, kChange)));
        if (c.bRecordWritten)
            Put(kRecord, Text(kChange[0].strBytes));
        Put(kList, c.pszListSince);
        EXPECT_TRUE(FinishJournaledChange(kBasePath)) << c.pszCase;
        EXPECT_FALSE(fs::exists(Native(kJournal))) << c.pszCase;
        if (c.bRolledForward) {
            EXPECT_TRUE(IsNew()) << c.pszCase;
        } else {
            EXPECT_EQ(Content(kList), c.pszListSince) << c.pszCase;
            EXPECT_EQ(fs::exists(Native(kRecord)), c.bRecordWritten) << c.pszCase;
        }
    }
}

// A file that goes is removed in the same change as the others are written: by the save, and by the
// roll-forward after a kill before or after its removal. Like a file written, it is judged by what it
// held: one changed since the journal was written makes the journal stale, and every file is kept.
TEST_F(ChangeJournal, AFileThatGoesIsRemovedInTheSameChange)
{
    PutReplacedRecord();
    FileChangeFailure failure;
    ASSERT_TRUE(SaveFilesAsOneChange(kBasePath, InTheDataFolder(Replacing(kChange)), failure)) << failure.strReason;
    EXPECT_TRUE(IsNew());
    EXPECT_FALSE(fs::exists(Native(kReplacedRecord)));
    EXPECT_FALSE(fs::exists(Native(kJournal)));

    const struct {
        const char* pszCase;
        bool bRemoved;             // the kill came after the record of the other date went
        bool bRecordWritten;       // and after the new record took its place
        const char* pszReplacedSince; // what the record of the other date holds when the journal is found
        bool bRolledForward;
    } kCases[] = {
        {"killed before any file", false, false, kReplacedBytes.c_str(), true},
        {"killed after the removal", true, false, nullptr, true},
        {"killed after the removal and the record", true, true, nullptr, true},
        {"the record to go changed since", false, false, "Jana Berger-Lind\r\n", false},
    };
    for (const auto& c : kCases) {
        PutOldFiles();
        PutReplacedRecord();
        PutJournal(Text(ChangeJournalBytes(kBasePath, Replacing(kChange))));
        if (c.bRemoved)
            fs::remove(Native(kReplacedRecord));
        else
            Put(kReplacedRecord, c.pszReplacedSince);
        if (c.bRecordWritten)
            Put(kRecord, Text(kChange[0].strBytes));
        EXPECT_TRUE(FinishJournaledChange(kBasePath)) << c.pszCase;
        EXPECT_FALSE(fs::exists(Native(kJournal))) << c.pszCase;
        if (c.bRolledForward) {
            EXPECT_TRUE(IsNew()) << c.pszCase;
            EXPECT_FALSE(fs::exists(Native(kReplacedRecord))) << c.pszCase;
        } else {
            EXPECT_TRUE(IsOld()) << c.pszCase;
            EXPECT_EQ(Content(kReplacedRecord), c.pszReplacedSince) << c.pszCase;
        }
    }
}

// A file that cannot be removed (one the file system keeps immutable): a change that would remove it
// fails before any file is changed, leaves no temporary, and says which file could not go.
TEST_F(ChangeJournal, ARemovalRefusedLeavesEveryFileAsItWas)
{
    PutReplacedRecord();
    if (!AfxTestSetImmutable(Native(kReplacedRecord), true))
        GTEST_SKIP() << "this file system keeps no file immutable";
    FileChangeFailure failure;
    const BOOL bSaved = SaveFilesAsOneChange(kBasePath, InTheDataFolder(Replacing(kChange)), failure);
    AfxTestSetImmutable(Native(kReplacedRecord), false);
    EXPECT_FALSE(bSaved);
    const CString strReplaced = CString(kDataFolder) + "\\RechnungenVerwalten\\Datum 05.05.2024  -  Rechnungsnummer 1003.dat";
    EXPECT_EQ(failure.strPath, strReplaced);
    EXPECT_EQ(failure.strReason, "Der Zugriff auf " + strReplaced + " wurde verweigert.");
    EXPECT_TRUE(failure.bRestored);
    EXPECT_TRUE(IsOld());
    EXPECT_TRUE(ReplacedRecordThere());
    EXPECT_EQ(TemporariesLeft(false), std::vector<std::string>());
}

// On a folder that takes no write (a disk remounted read-only), a change left behind cannot be
// completed: a later change is not begun, its files and the journal stay as they are, and what
// the user is told is true: nothing was saved, and why.
TEST_F(ChangeJournal, AChangeLeftBehindThatCannotBeCompletedIsToldAndStopsTheNext)
{
    PutJournal(Text(ChangeJournalBytes(kBasePath, kChange)));
    const std::string journal = Content(kJournal);
    const CString strPaid = CString(kDataFolder) + "\\RechnungListenfeldBezahlteRechnungen.dat";
    AfxArmFailPoints(1, EROFS, true);
    FileChangeFailure failure;
    EXPECT_FALSE(SaveFilesAsOneChange(kBasePath, {{CString(kDataFolder) + "\\Mwst.dat", "7"}, {strPaid, "B\r\n"}}, failure));
    {
        CTestScript script;
        script.MessageBox(IDOK);
        FinishJournaledChangeAtStart();
        ASSERT_EQ(script.MessageBoxes().size(), 1u);
        EXPECT_NE(script.MessageBoxes()[0].strText.Find("unterbrochene Änderung der Daten konnte nicht abgeschlossen"), -1);
        EXPECT_NE(script.MessageBoxes()[0].strText.Find("Stand vor dieser Änderung"), -1);
    }
    AfxArmFailPoints(0, 0, false);
    EXPECT_TRUE(failure.bRestored);
    EXPECT_TRUE(failure.bEarlierChangeUnfinished);
    EXPECT_EQ(failure.strPath, CString(kDataFolder) + "\\RechnungenVerwalten\\Datum 06.05.2024  -  Rechnungsnummer 1003.dat");
    EXPECT_NE(failure.strReason.Find("Eine zuvor unterbrochene Änderung der Daten konnte nicht abgeschlossen werden:\n"), -1);
    EXPECT_NE(failure.strReason.Find("Solange das nicht gelingt, wird keine weitere Änderung gespeichert."), -1);
    EXPECT_TRUE(IsOld());
    EXPECT_FALSE(fs::exists(Native(InData("Mwst.dat"))));
    EXPECT_FALSE(fs::exists(Native(InData("RechnungListenfeldBezahlteRechnungen.dat"))));
    EXPECT_EQ(Content(kJournal), journal);
    // Writable again, the next start completes the change.
    EXPECT_TRUE(FinishJournaledChange(kBasePath));
    EXPECT_TRUE(IsNew());
}

// Rolled forward by root over a data folder where another account turned a file or the archive into a
// link to a root-only folder: the write is refused with the usual message, the journal stays for the
// next start, and nothing reaches the folder.
TEST_F(ChangeJournal, ARollForwardFollowsNoLinkOfAnotherAccount)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes another account's link here";
    const std::string kProtected = "Geschuetzt/";
    const struct {
        const char* pszCase;
        std::string link, target, refused;
    } cases[] = {
        {"the list", InData("RechnungListenfeldOffeneRechnungen.dat"), kProtected + "Liste.dat", "RechnungListenfeldOffeneRechnungen.dat"},
        {"the archive", kArchive.substr(0, kArchive.size() - 1), kProtected, kChange[0].strPath.GetString()},
    };
    for (const auto& c : cases) {
        fs::remove(Native(InData("RechnungListenfeldOffeneRechnungen.dat")));
        PutOldFiles();
        fs::remove_all(Native(kProtected));
        Put(kProtected + "Liste.dat", "root\r\n");
        fs::permissions(Native(kProtected), fs::perms::owner_all);
        fs::remove_all(Native(c.link));
        fs::create_symlink(Native(c.target), Native(c.link));
        ASSERT_EQ(lchown(Native(c.link).c_str(), 12345, gid_t(-1)), 0);
        PutJournal(Text(ChangeJournalBytes(kBasePath, kChange)));

        FileChangeFailure failure;
        EXPECT_FALSE(SaveFilesAsOneChange(kBasePath, {{CString(kDataFolder) + "\\Mwst.dat", "7"}}, failure)) << c.pszCase;
        const CString strRefused = CString(kDataFolder) + "\\" + c.refused.c_str();
        EXPECT_EQ(failure.strPath, strRefused) << c.pszCase;
        EXPECT_NE(failure.strReason.Find("Der Zugriff auf " + strRefused + " wurde verweigert."), -1) << c.pszCase;
        EXPECT_TRUE(failure.bEarlierChangeUnfinished) << c.pszCase;
        EXPECT_EQ(Content(kProtected + "Liste.dat"), "root\r\n") << c.pszCase;
        EXPECT_EQ(std::distance(fs::directory_iterator(Native(kProtected)), fs::directory_iterator()), 1) << c.pszCase;
        EXPECT_TRUE(fs::is_symlink(Native(c.link))) << c.pszCase;
        EXPECT_FALSE(fs::exists(Native(InData("Mwst.dat")))) << c.pszCase;
        EXPECT_TRUE(fs::exists(Native(kJournal))) << c.pszCase;
    }
}

// A journal that is there but cannot be read (a read error, a pipe or a folder in its place, one far
// over its bound), under either name, is a change cut short that cannot be completed: it is told at
// the start, no later change is saved, and it stays as it is.
class UnreadableJournal : public ChangeJournal, public ::testing::WithParamInterface<std::tuple<FileDamage, const char*>> {};

TEST_P(UnreadableJournal, IsAChangeThatCannotBeCompleted)
{
    const auto [damage, pszName] = GetParam();
    const std::string journal = InData(pszName);
    PutDamageInPlaceOf(journal, damage);
    const fs::file_type kind = fs::symlink_status(Native(journal)).type();
    const CString strJournal = CString(kDataFolder) + "\\" + pszName;

    FileChangeFailure failure;
    EXPECT_FALSE(FinishJournaledChange(kBasePath, &failure));
    EXPECT_TRUE(failure.bEarlierChangeUnfinished);
    EXPECT_EQ(failure.strPath, strJournal);
    EXPECT_EQ(failure.strReason.Find("Eine zuvor unterbrochene Änderung der Daten konnte nicht abgeschlossen werden:\n"), 0)
        << failure.strReason;
    EXPECT_NE(failure.strReason.Find(strJournal), -1) << failure.strReason;

    failure = FileChangeFailure();
    EXPECT_FALSE(SaveFilesAsOneChange(kBasePath, {{CString(kDataFolder) + "\\Mwst.dat", "7"}}, failure));
    EXPECT_TRUE(failure.bEarlierChangeUnfinished);
    EXPECT_TRUE(failure.bRestored);
    EXPECT_FALSE(fs::exists(Native(InData("Mwst.dat"))));

    CTestScript script;
    script.MessageBox(IDOK);
    FinishJournaledChangeAtStart();
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_NE(script.MessageBoxes()[0].strText.Find("unterbrochene Änderung der Daten konnte nicht abgeschlossen werden"), -1);
    EXPECT_NE(script.MessageBoxes()[0].strText.Find(strJournal), -1);
    EXPECT_TRUE(IsOld());
    EXPECT_EQ(fs::symlink_status(Native(journal)).type(), kind);
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableJournal,
                         ::testing::Combine(::testing::Values(FileDamage::ReadError, FileDamage::Fifo, FileDamage::Folder,
                                                              FileDamage::FarTooLarge),
                                            ::testing::Values(kChangeJournalName, kEarlierChangeJournalName)),
                         [](const auto& info) {
                             return FileDamageName(std::get<0>(info.param))
                                  + (std::get<1>(info.param) == kChangeJournalName ? "" : "_UnderTheEarlierName");
                         });

// The layer finds names without regard to case: a name that is a lock file or the journal in another
// case makes the journal damaged, and each lock keeps its file.
TEST_F(ChangeJournal, AJournalNamingALockInAnotherCaseIsRefused)
{
    HANDLE hGuard = AfxCreateSharedMutex(kDataFolder, "KeinDoppelstart");
    ASSERT_TRUE(hGuard);
    FileChangeFailure failure;
    ASSERT_TRUE(SaveFilesAsOneChange(kBasePath, InTheDataFolder(kChange), failure)); // makes the journal's lock file
    const std::vector<std::string> kLocks = {InData(".~KeinDoppelstart.lock.zsave"), InData(".~Aenderungsjournal.lock.zsave")};
    std::vector<ino_t> inodes;
    for (const std::string& lock : kLocks) {
        struct stat st {};
        ASSERT_EQ(stat(Native(lock).c_str(), &st), 0) << lock;
        inodes.push_back(st.st_ino);
    }
    for (const char* pszName : {".~KeinDoppelstart.lock.ZSAVE", ".~Aenderungsjournal.LOCK.ZSave", ".~aenderungsjournal.zSave",
                                ".~AENDERUNGSJOURNAL-2.zsave"}) {
        PutOldFiles();
        std::vector<ChangedFile> change = kChange;
        change.push_back({pszName, "weg"});
        PutJournal(Text(ChangeJournalBytes(kBasePath, change)));
        EXPECT_TRUE(FinishJournaledChange(kBasePath)) << pszName;
        EXPECT_TRUE(IsOld()) << pszName;
        EXPECT_FALSE(fs::exists(Native(kJournal))) << pszName;
        for (size_t i = 0; i < kLocks.size(); ++i) {
            struct stat st {};
            EXPECT_EQ(stat(Native(kLocks[i]).c_str(), &st), 0) << pszName;
            EXPECT_EQ(st.st_ino, inodes[i]) << kLocks[i] << " after " << pszName;
            EXPECT_EQ(Content(kLocks[i]), "") << kLocks[i] << " after " << pszName;
        }
    }
    CloseHandle(hGuard);
}

// A record stored with its list line, and also in the place of the number's record of another date,
// the disk failing at each write, close, flush or rename of the change in turn, once or from then on:
// no hidden temporary stays, the journal's own neither, and the old files are there byte for byte,
// the record removed first put back too; where they could not be put back, the journal alone stays
// for the next start, which completes the change.
TEST_F(ChangeJournal, AFailedChangeLeavesNoTemporary)
{
    for (const bool bReplacing : {false, true}) {
        const std::vector<ChangedFile> change = InTheDataFolder(bReplacing ? Replacing(kChange) : kChange);
        FileChangeFailure failure;
        BOOL bSaved = FALSE;
        const auto prepare = [&] {
            PutOldFiles();
            if (bReplacing)
                PutReplacedRecord();
        };
        const auto save = [&] {
            failure = FileChangeFailure();
            bSaved = SaveFilesAsOneChange(kBasePath, change, failure);
        };
        for (const char* pszStep : {"write", "close", "flush", "rename"}) {
            prepare();
            AfxArmFailPoints(LONG_MAX, ENOSPC, false, {pszStep});
            save();
            const long nPoints = AfxFailPointsPassed();
            ASSERT_GT(nPoints, 0) << pszStep;
            for (long nAt = 1; nAt <= nPoints; ++nAt) {
                for (const bool bPersistent : {false, true}) {
                    const std::string where = std::string(pszStep) + " " + std::to_string(nAt) + (bPersistent ? "+" : "")
                                            + (bReplacing ? ", replacing" : "");
                    prepare();
                    AfxArmFailPoints(nAt, ENOSPC, bPersistent, {pszStep});
                    save();
                    AfxArmFailPoints(0, 0, false);
                    EXPECT_FALSE(bSaved) << where;
                    EXPECT_EQ(TemporariesLeft(!failure.bRestored), std::vector<std::string>()) << where;
                    if (failure.bRestored) {
                        EXPECT_TRUE(IsOld()) << where;
                        EXPECT_EQ(ReplacedRecordThere(), bReplacing) << where;
                        continue;
                    }
                    EXPECT_TRUE(bPersistent) << where;
                    EXPECT_TRUE(FinishJournaledChange(kBasePath)) << where;
                    EXPECT_TRUE(IsNew()) << where;
                    EXPECT_FALSE(fs::exists(Native(kReplacedRecord))) << where;
                }
            }
        }
    }
    AfxArmFailPoints(0, 0, false);
}

// The journal is never listed, copied or backed up: a restored backup holds no change of the past.
TEST_F(ChangeJournal, NoListingCopyOrBackupSeesTheJournal)
{
    PutDataFolderAndOldBackup();
    PutJournal(Text(ChangeJournalBytes(kBasePath, kChange)));
    std::vector<std::string> listed;
    CFileFind finder;
    for (BOOL bMore = finder.FindFile(CString(kDataFolder) + "\\*.*"); bMore;) {
        bMore = finder.FindNextFile();
        listed.push_back(finder.GetFileName().GetString());
    }
    EXPECT_FALSE(listed.empty());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), std::string(kChangeJournalName)), listed.end());

    ASSERT_TRUE(RefreshBackupCopy(kDataFolder, "C:\\Sicherung"));
    EXPECT_TRUE(fs::exists(Native("Sicherung/Data/Mwst.dat")));
    EXPECT_FALSE(fs::exists(Native(std::string("Sicherung/Data/") + kChangeJournalName)));

    ASSERT_TRUE(CreateDirectoryA("C:\\Kopie", NULL));
    CString strFrom = CString(kDataFolder) + "\\*.*";
    strFrom += '\0';
    CString strTo = "C:\\Kopie";
    strTo += '\0';
    SHFILEOPSTRUCT op{};
    op.wFunc = FO_COPY;
    op.pFrom = strFrom;
    op.pTo = strTo;
    op.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
    ASSERT_EQ(SHFileOperation(&op), 0);
    EXPECT_TRUE(fs::exists(Native("Kopie/Mwst.dat")));
    EXPECT_FALSE(fs::exists(Native(std::string("Kopie/") + kChangeJournalName)));
}

}  // namespace
