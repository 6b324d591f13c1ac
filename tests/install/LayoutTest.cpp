// The installed skeleton laid out under a drive root on a first start, and again or not at later starts.
#include "FileTree.h"
#include "customerdb/CustomerTable.h"
#include "platform/test/accounts.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/driveroot.h"
#include "platform/test/failpoints.h"
#include "platform/test/runtimefolder.h"
#include "suite/InstallLayout.h"
#include "suite/SingleInstance.h"
#include "suite/SuiteFiles.h"
#include "tests/platform/db/OtherDatabaseProcess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>

#include <filesystem>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace orvada;

namespace fs = std::filesystem;

namespace {

BOOL RunLayout()
{
    return LayOutInstallation(ZENTAVO_SKELETON, kSuiteBasePath);
}

BOOL RunLayoutWithReason(CString& strReason)
{
    return LayOutInstallation(ZENTAVO_SKELETON, kSuiteBasePath, &strReason);
}

// A case's name as a test's name: its letters and digits, each other character a "_".
std::string CaseName(std::string name)
{
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

class Layout : public ::testing::Test {
protected:
    fs::path Install() const { return fs::path(AfxTestDriveRoot()) / "Users/Public/QUENTARO/Zentavo"; }
    fs::path Data() const { return Install() / "Data"; }
};

TEST_F(Layout, PutsEveryFileInItsFolder)
{
    ASSERT_TRUE(RunLayout());
    struct Expected {
        fs::path file;
        const char* pszContent;   // null: any content, but not empty
    };
    const Expected files[] = {
        {Install() / "SicherungZentavo.dat", ""},
        {Install() / "RechnungenVerwalten/dummy.dat", ""},
        {Install() / "Hilfe.chm", nullptr},
        {Data() / "Version.dat", "XXX1XXX"},
        {Data() / "Sound.dat", "Ein"},
        {Data() / "Mwst.dat", "19"},
        {Data() / "SicherungOKDatenbank.dat", ""},
        {Data() / "Datensicherung wiederherstellen.sic", ""},
        {Data() / "Notiz1.dat", ""},
        {Data() / "Notiz3.dat", ""},
        {Data() / "ButtonNotiz2.dat", nullptr},
        {Data() / "ButtonProduktliste5.dat", nullptr},
        {Data() / "Produktdaten1.dat", ""},
        {Data() / "Produktdaten5.dat", ""},
        {Data() / "BLEEP3.wav", nullptr},
        {Data() / "BUTTONS1.wav", nullptr},
        {Data() / "Logo.bmp", nullptr},
        {Data() / "Orvada.mdb", nullptr},
    };
    for (const Expected& e : files) {
        ASSERT_TRUE(fs::is_regular_file(e.file)) << e.file;
        if (e.pszContent)
            EXPECT_EQ(Content(e.file), e.pszContent) << e.file;
        else
            EXPECT_GT(fs::file_size(e.file), 0u) << e.file;
    }
    EXPECT_TRUE(fs::is_directory(Data() / "RechnungenVerwalten"));
    EXPECT_EQ(Content(Data() / "Logo.bmp").substr(0, 2), "BM");
    EXPECT_EQ(Content(Install() / "Hilfe.chm").substr(0, 4), "ITSF");
}

// Every file the programs count on finding comes with the installation, and the installation
// brings no file the programs do not know.
TEST_F(Layout, BringsWhatTheSuitesFilesNeedAndNothingElse)
{
    ASSERT_TRUE(RunLayout());
    std::set<fs::path> known;
    for (const SuiteFileEntry& entry : SuiteFileTable()) {
        const fs::path file = AfxNativePath(SuiteFilePath(kSuiteBasePath, entry.file));
        known.insert(file);
        // The programs come from the build, not from the skeleton.
        if (entry.missing == MissingFile::MustExist && entry.file != SuiteFile::CustomerProgram) {
            EXPECT_TRUE(fs::is_regular_file(file)) << entry.pszName;
        }
    }
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(AfxNativePath(SuiteFolderPath(kSuiteBasePath, SuiteFolder::Install)))) {
        if (item.is_regular_file()) {
            EXPECT_TRUE(known.count(item.path())) << item.path();
        }
    }
}

TEST_F(Layout, CustomerDatabaseHoldsThePlaceholderRow)
{
    ASSERT_TRUE(RunLayout());
    CCustomerTable table;
    ASSERT_EQ(table.OpenCustomerDatabase(), S_OK);
    ASSERT_EQ(table.MoveFirst(), S_OK);
    EXPECT_EQ(table.m_lCustomerNumber, 1);
    const CCustomerTexts texts = table.GetRecordTexts();
    EXPECT_EQ(texts.m_strLastName, CString("Klicken Sie auf >>Neuen Kunden anlegen<<"));
    for (const CString* pText : {&texts.m_strFirstName, &texts.m_strStreet, &texts.m_strTown, &texts.m_strPhone,
                                 &texts.m_strFax, &texts.m_strEmail})
        EXPECT_TRUE(pText->IsEmpty());
    EXPECT_EQ(table.MoveNext(), DB_S_ENDOFROWSET);
    table.CloseCustomerDatabase();
}

TEST_F(Layout, CustomerDatabaseIsMarkedAsUtf8ForOtherTools)
{
    ASSERT_TRUE(RunLayout());
    EXPECT_EQ(RunSqliteCommandLine((Data() / "Orvada.mdb").string(), "PRAGMA user_version; SELECT * FROM ZentavoKunden"),
              "1\n1|Klicken Sie auf >>Neuen Kunden anlegen<<||||||\n");
}

// A used installation at a start: which version it has, whether Rozora took its archive, whether
// the start lays out anew (adding what is missing) and whether it renews the programs' own files
// (where they differ from the skeleton's: an older build of the same version brought other ones).
struct StartCase {
    const char* pszName;
    const char* pszInstalledVersion;
    bool bArchiveRemoved;
    bool bLaysOut;
    bool bRenewsOwnFiles;
};

const StartCase kStartCases[] = {
    {"same version", "XXX1XXX", false, false, true},
    {"newer installation", "XXX7XXX", false, false, false},
    {"older installation", "XXX0XXX", false, true, true},
    {"unreadable version", "Version eins", false, true, true},
    {"archive removed, same version", "XXX1XXX", true, true, true},
    {"archive removed, newer installation", "XXX7XXX", true, true, false},
};

class LayoutAtStart : public Layout, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LayoutAtStart, RenewsOwnFilesWhereTheyDifferUnlessNewerAndNeverReplacesUserData)
{
    const StartCase& c = GetParam();
    ASSERT_TRUE(RunLayout());
    const std::string skeletonSound = Content(fs::path(ZENTAVO_SKELETON) / "Data/BLEEP3.wav");
    const std::string skeletonHelp = Content(fs::path(ZENTAVO_SKELETON) / "Install/Hilfe.chm");
    Put(Data() / "Version.dat", c.pszInstalledVersion);
    Put(Data() / "BLEEP3.wav", "alter Klang");
    fs::remove(Data() / "BUTTONS1.wav");
    Put(Install() / "Hilfe.chm", "ITSF alte Hilfe");
    Put(Install() / "RechnungenVerwalten/alt.dat", "alt");
    Put(Data() / "Mwst.dat", "7.5");
    Put(Data() / "Sound.dat", "Aus");
    Put(Data() / "Logo.bmp", "BMeigenes Logo");
    Put(Data() / "Produktdaten2.dat", "Schrauben");
    Put(Data() / "Adresse1Vorname.dat", "Holzbau Kr\xE4mer");
    Put(Data() / "Orvada.mdb", "eigene Kunden");
    Put(Install() / "SicherungZentavo.dat", "Z:\\media\\usb\\Data");
    fs::remove(Data() / "Notiz2.dat");
    if (c.bArchiveRemoved)
        fs::remove_all(Data() / "RechnungenVerwalten");
    else
        Put(Data() / "RechnungenVerwalten/Datum 01.02.2026  -  Rechnungsnummer 5.dat", "Rechnung");
    std::map<std::string, std::string> expected = FileTree(Install());
    if (c.bLaysOut) {
        expected["Data/Notiz2.dat"] = "file ";
        expected["Data/RechnungenVerwalten"] = "folder";
    }
    if (c.bLaysOut || c.bRenewsOwnFiles)
        expected["Data/BUTTONS1.wav"] = "file " + Content(fs::path(ZENTAVO_SKELETON) / "Data/BUTTONS1.wav");
    if (c.bRenewsOwnFiles) {
        expected["Data/Version.dat"] = "file XXX1XXX";
        expected["Data/BLEEP3.wav"] = "file " + skeletonSound;
        expected["Hilfe.chm"] = "file " + skeletonHelp;
        expected.erase("RechnungenVerwalten/alt.dat");
    }

    ASSERT_TRUE(RunLayout());
    EXPECT_EQ(FileTree(Install()), expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, LayoutAtStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return CaseName(info.param.pszName); });

// What a first start lays out is made as the programs make their own files: under the user's umask,
// whatever mode the installed skeleton has.
class LayoutUnderUmask : public Layout, public ::testing::WithParamInterface<mode_t> {
protected:
    void SetUp() override { m_previous = ::umask(GetParam()); }
    void TearDown() override { ::umask(m_previous); }
    mode_t m_previous = 0;
};

TEST_P(LayoutUnderUmask, GivesEveryFileAndFolderTheUmasksMode)
{
    ASSERT_TRUE(RunLayout());
    const auto octal = [](unsigned nMode) { return (std::ostringstream() << std::oct << nMode).str(); };
    const std::string fileMode = octal(0666 & ~GetParam()), folderMode = octal(0777 & ~GetParam());
    size_t nFiles = 0;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(Install())) {
        const std::string mode = octal(unsigned(item.status().permissions() & fs::perms::mask));
        if (item.is_directory()) {
            EXPECT_EQ(mode, folderMode) << item.path();
        } else {
            EXPECT_EQ(mode, fileMode) << item.path();
            ++nFiles;
        }
    }
    EXPECT_GT(nFiles, 20u);
}

INSTANTIATE_TEST_SUITE_P(Umasks, LayoutUnderUmask, ::testing::Values(mode_t(077), mode_t(022), mode_t(002)),
                         [](const auto& info) { return "umask0" + std::to_string(info.param / 8) + std::to_string(info.param % 8); });

TEST_F(Layout, WithoutASkeletonNothingIsMade)
{
    EXPECT_FALSE(LayOutInstallation((fs::path(AfxTestDriveRoot()) / "kein Skelett").c_str(), kSuiteBasePath));
    EXPECT_FALSE(fs::exists(fs::path(AfxTestDriveRoot()) / "Users"));
}

// A start over an installation that holds the skeleton's own files changes nothing on the disk.
TEST_F(Layout, ALaterStartOverTheSameFilesWritesNothing)
{
    ASSERT_TRUE(RunLayout());
    for (const char* pszStep : {"write", "truncate", "close", "flush", "rename"}) {
        AfxArmFailPoints(1000000, ENOSPC, false, {pszStep});
        EXPECT_TRUE(RunLayout());
        EXPECT_EQ(AfxFailPointsPassed(), 0) << pszStep;
    }
    AfxArmFailPoints(0, 0, false);
}

// An installation that cannot be laid out: the first reason, naming its file or folder as the saves do.
struct LayoutFailure {
    const char* pszName;
    bool bLaidOutBefore;   // then Version.dat and a note page are gone, to be laid out again
    bool bUsersIsAFile;
    int nErrno;       // every step from the first fails with it, 0: none
    const char* pszReason;
    const char* pszStep = nullptr;   // only the steps of that kind fail (the skeleton's listings do not)
};

const LayoutFailure kLayoutFailures[] = {
    {"Users is a file", false, true, 0, "C:\\Users\\Public enthält einen ungültigen Pfad."},
    {"disk full", false, false, ENOSPC, "Datenträger voll beim Zugriff auf C:\\Users."},
    {"read-only drive root", false, false, EROFS, "Der Zugriff auf C:\\Users wurde verweigert."},
    {"data folder not writable", true, false, EACCES,
     "Der Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Notiz2.dat wurde verweigert.", "close"},
    {"disk failing", true, false, EIO,
     "Beim Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Notiz2.dat wurde ein Hardware-E/A-Fehler gemeldet.", "close"},
};

class LayoutFailing : public Layout, public ::testing::WithParamInterface<LayoutFailure> {
protected:
    void SetUp() override
    {
        if (GetParam().bLaidOutBefore) {
            ASSERT_TRUE(RunLayout());
            fs::remove(Data() / "Version.dat");
            fs::remove(Data() / "Notiz2.dat");
        }
        if (GetParam().bUsersIsAFile)
            Put(fs::path(AfxTestDriveRoot()) / "Users", "eine Datei, kein Ordner");
        if (GetParam().nErrno)
            AfxArmFailPoints(1, GetParam().nErrno, true, {GetParam().pszStep});
    }
    void TearDown() override { AfxArmFailPoints(0, 0, false); }
};

TEST_P(LayoutFailing, GivesTheFirstReason)
{
    CString strReason;
    EXPECT_FALSE(LayOutInstallation(ZENTAVO_SKELETON, kSuiteBasePath, &strReason));
    EXPECT_EQ(strReason, GetParam().pszReason);
}

// The start says so, with the reason, and goes on.
TEST_P(LayoutFailing, AtStartSaysSoWithTheReason)
{
    CTestScript script;
    script.MessageBox(IDOK);
    LayOutInstallationAtStart();
    AfxArmFailPoints(0, 0, false);
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const AfxModalRequest& box = boxes.front();
    const CString strSkeleton = InstalledSkeletonFolder();
    EXPECT_EQ(box.strText, "Die Programmdateien konnten nicht vollständig aus\n\"" + strSkeleton +
                               "\"\nnach \"C:\\Users\\Public\\QUENTARO\\Zentavo\" kopiert werden.\n\n" +
                               GetParam().pszReason);
    EXPECT_EQ(box.nType & MB_ICONEXCLAMATION, UINT(MB_ICONEXCLAMATION));
}

INSTANTIATE_TEST_SUITE_P(Failures, LayoutFailing, ::testing::ValuesIn(kLayoutFailures),
                         [](const auto& info) { return CaseName(info.param.pszName); });

// Root's first start on a user's drive root whose data folder is that user's link to a folder of
// root's own: neither the layout nor the single-instance guard makes anything there, and each
// names what it could not make.
TEST_F(Layout, NothingIsMadeThroughAnotherAccountsLinkedDataFolder)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes another account's link here";
    const fs::path privat = fs::path(AfxTestDriveRoot()) / "Privat";
    fs::create_directories(privat);
    ASSERT_EQ(chmod(privat.c_str(), 0700), 0);
    fs::create_directories(Install());
    fs::create_directory_symlink(privat, Data());
    AfxTestGiveToAccount(Data().string(), kTestOtherAccount);

    CString strReason;
    EXPECT_FALSE(LayOutInstallation(ZENTAVO_SKELETON, kSuiteBasePath, &strReason));
    EXPECT_EQ(strReason.Find("Der Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\"), 0) << strReason.GetString();
    EXPECT_NE(strReason.Find(" wurde verweigert."), -1) << strReason.GetString();
    CTestRuntimeFolder runtime;
    SingleInstance held;
    CString strMessage;
    EXPECT_EQ(TakeSingleInstance("KeinDoppelstart", kSuiteBasePath, held, strMessage), InstanceGuard::Unusable);
    EXPECT_NE(strMessage.Find("Der Zugriff auf C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\.~KeinDoppelstart.lock.zsave "
                              "wurde verweigert."), -1) << strMessage.GetString();
    ReleaseSingleInstance(held);
    EXPECT_TRUE(fs::is_empty(privat));
}

// A first start on a disk that fills up at any of its steps (the flush of each new folder's parent
// too) fails with the file or folder it could not make and why; the next start lays out the rest.
TEST_F(Layout, AFirstStartCutShortAtAnyStepNamesWhatAndWhyAndIsDoneAgain)
{
    ASSERT_TRUE(RunLayout());
    const std::map<std::string, std::string> laidOut = FileTree(Install());
    const fs::path users = fs::path(AfxTestDriveRoot()) / "Users";
    // The disk's steps; the skeleton is only read.
    for (const char* pszStep : {"write", "close", "flush", "rename"}) {
        fs::remove_all(users);
        AfxArmFailPoints(1000000, ENOSPC, false, {pszStep});
        ASSERT_TRUE(RunLayout());
        const long nSteps = AfxFailPointsPassed();
        for (long n = 1; n <= nSteps; ++n) {
            fs::remove_all(users);
            AfxArmFailPoints(n, ENOSPC, true, {pszStep});
            CString strReason;
            EXPECT_FALSE(RunLayoutWithReason(strReason)) << pszStep << " " << n;
            AfxArmFailPoints(0, 0, false);
            EXPECT_EQ(strReason.Find("Datenträger voll beim Zugriff auf C:\\Users"), 0)
                << pszStep << " " << n << ": " << strReason.GetString();
            ASSERT_TRUE(RunLayout()) << pszStep << " " << n;
            EXPECT_EQ(FileTree(Install()), laidOut) << pszStep << " " << n;
        }
    }
}

// The programs of the build find the skeleton of the build where the installed ones find theirs.
TEST(InstalledSkeleton, LiesWhereTheBuildPutItRelativeToThePrograms)
{
    EXPECT_EQ(fs::path(AfxNativePath(InstalledSkeletonFolder())), fs::canonical(ZENTAVO_SKELETON));
}

// A restore killed half-way is finished at the next start before the layout looks at the data
// folder: the data are the old or the restored ones, never a fresh installation's.
struct InterruptedRestore {
    const char* pszName;
    bool bData, bNewCopy, bNewCopyComplete, bOldCopy;
    const char* pszRateAfter; // Mwst.dat: "7" restored, "16" old
    bool bNewCopyStays;
};

class InterruptedRestoreLayout : public Layout, public ::testing::WithParamInterface<InterruptedRestore> {};

TEST_P(InterruptedRestoreLayout, LeavesTheOldOrTheRestoredData)
{
    const InterruptedRestore& c = GetParam();
    ASSERT_TRUE(RunLayout());
    Put(Data() / "Mwst.dat", c.bData && !c.bOldCopy ? "16" : "7");
    const fs::path newCopy = Install() / ".Data-neu", oldCopy = Install() / ".Data-alt";
    if (c.bNewCopy)
        fs::copy(Data(), newCopy, fs::copy_options::recursive);
    if (c.bNewCopyComplete)
        Put(Install() / ".Data-neu.komplett", "");
    if (c.bOldCopy) {
        fs::copy(Data(), oldCopy, fs::copy_options::recursive);
        Put(oldCopy / "Mwst.dat", "16");
    }
    if (!c.bData)
        fs::remove_all(Data());
    if (c.bNewCopy)
        Put(newCopy / "Mwst.dat", "7");

    ASSERT_TRUE(RunLayout());
    EXPECT_EQ(Content(Data() / "Mwst.dat"), c.pszRateAfter);
    EXPECT_EQ(fs::exists(newCopy), c.bNewCopyStays);
    EXPECT_EQ(fs::exists(Install() / ".Data-neu.komplett"), c.bNewCopyStays && c.bNewCopyComplete);
    EXPECT_FALSE(fs::exists(oldCopy));
}

INSTANTIATE_TEST_SUITE_P(Cases, InterruptedRestoreLayout,
    ::testing::Values(
        // Killed between the renames: the complete restored copy becomes the data folder.
        InterruptedRestore{"BetweenTheRenames", false, true, true, true, "7", false},
        // The new copy was not complete: the old data go back.
        InterruptedRestore{"OldCopyAlone", false, false, false, true, "16", false},
        // Killed after the second rename: the leftovers of the finished swap go.
        InterruptedRestore{"AfterTheSwap", true, false, true, true, "7", false},
        // Killed before the first rename, or neither rename reached the disk: the complete copy
        // finishes the restore.
        InterruptedRestore{"BeforeTheSwap", true, true, true, false, "7", false},
        // Killed while copying: the data stay, the copy waits for the next restore.
        InterruptedRestore{"WhileCopying", true, true, false, false, "16", true}),
    [](const auto& info) { return std::string(info.param.pszName); });

} // namespace
