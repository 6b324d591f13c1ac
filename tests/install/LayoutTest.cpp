// The installed skeleton laid out under a drive root on a first start, and again or not at later starts.
#include "FileTree.h"
#include "customerdb/CustomerTable.h"
#include "platform/test/afxtestscript.h"
#include "platform/test/driveroot.h"
#include "suite/InstallLayout.h"
#include "suite/SuiteFiles.h"
#include "tests/platform/db/OtherDatabaseProcess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

// A used installation at a start: which version it has, whether Rozora took its archive, and
// whether the start lays out anew (renewing the programs' own files) or leaves it as it is.
struct StartCase {
    const char* pszName;
    const char* pszInstalledVersion;
    bool bArchiveRemoved;
    bool bLaysOut;
    bool bRenewsOwnFiles;
};

const StartCase kStartCases[] = {
    {"same version", "XXX1XXX", false, false, false},
    {"newer installation", "XXX7XXX", false, false, false},
    {"older installation", "XXX0XXX", false, true, true},
    {"unreadable version", "Version eins", false, true, true},
    {"archive removed, same version", "XXX1XXX", true, true, true},
    {"archive removed, newer installation", "XXX7XXX", true, true, false},
};

class LayoutAtStart : public Layout, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LayoutAtStart, RenewsOwnFilesOnlyWhenOlderAndNeverReplacesUserData)
{
    const StartCase& c = GetParam();
    ASSERT_TRUE(RunLayout());
    const std::string skeletonSound = Content(fs::path(ZENTAVO_SKELETON) / "Data/BLEEP3.wav");
    Put(Data() / "Version.dat", c.pszInstalledVersion);
    Put(Data() / "BLEEP3.wav", "alter Klang");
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
    if (c.bRenewsOwnFiles) {
        expected["Data/Version.dat"] = "file XXX1XXX";
        expected["Data/BLEEP3.wav"] = "file " + skeletonSound;
        expected.erase("RechnungenVerwalten/alt.dat");
    }

    ASSERT_TRUE(RunLayout());
    EXPECT_EQ(FileTree(Install()), expected);
}

INSTANTIATE_TEST_SUITE_P(Starts, LayoutAtStart, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) {
                             std::string name = info.param.pszName;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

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

// A drive root where the installation cannot be made: the start says so and goes on.
TEST_F(Layout, AStartThatCannotLayOutSaysSo)
{
    Put(fs::path(AfxTestDriveRoot()) / "Users", "eine Datei, kein Ordner");
    CTestScript script;
    script.MessageBox(IDOK);
    LayOutInstallationAtStart();
    const std::vector<AfxModalRequest> boxes = script.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    const AfxModalRequest& box = boxes.front();
    const CString strSkeleton = InstalledSkeletonFolder();
    EXPECT_EQ(box.strText, "Die Programmdateien konnten nicht vollständig aus\n\"" + strSkeleton +
                               "\"\nnach \"C:\\Users\\Public\\QUENTARO\\Zentavo\" kopiert werden.");
    EXPECT_EQ(box.nType & MB_ICONEXCLAMATION, UINT(MB_ICONEXCLAMATION));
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
