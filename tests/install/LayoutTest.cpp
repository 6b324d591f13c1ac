// The installed skeleton laid out under a drive root, and laid out again over a used one.
#include "OtherDatabaseProcess.h"
#include "customerdb/CustomerTable.h"
#include "customerdb/handover/SuiteFiles.h"
#include "test/driveroot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

int RunLayout(const fs::path& root)
{
    std::string bash = "bash", script = ZENTAVO_LAYOUT_SCRIPT, skeleton = ZENTAVO_SKELETON, target = root.string();
    char* argv[] = {bash.data(), script.data(), skeleton.data(), target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "bash", nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Content(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

class Layout : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("zentavo-layout-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }
    fs::path Install() const { return m_root / "Users/Public/QUENTARO/Zentavo"; }
    fs::path Data() const { return Install() / "Data"; }

    fs::path m_root;
};

TEST_F(Layout, PutsEveryFileInItsFolder)
{
    ASSERT_EQ(RunLayout(m_root), 0);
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
    ASSERT_EQ(RunLayout(AfxTestDriveRoot()), 0);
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
    ASSERT_EQ(RunLayout(AfxTestDriveRoot()), 0);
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
    ASSERT_EQ(RunLayout(m_root), 0);
    EXPECT_EQ(RunSqliteCommandLine((Data() / "Orvada.mdb").string(), "PRAGMA user_version; SELECT * FROM ZentavoKunden"),
              "1\n1|Klicken Sie auf >>Neuen Kunden anlegen<<||||||\n");
}

TEST_F(Layout, SecondLayoutReplacesProgramFilesAndKeepsUserData)
{
    ASSERT_EQ(RunLayout(m_root), 0);
    Put(Data() / "Version.dat", "XXX0XXX");
    Put(Install() / "RechnungenVerwalten/alt.dat", "alt");
    Put(Data() / "Mwst.dat", "7.5");
    Put(Data() / "Sound.dat", "Aus");
    Put(Data() / "Logo.bmp", "BMeigenes Logo");
    Put(Data() / "Produktdaten2.dat", "Schrauben");
    Put(Data() / "RechnungenVerwalten/Datum 01.02.2026  -  Rechnungsnummer 5.dat", "Rechnung");
    Put(Install() / "SicherungZentavo.dat", "Z:\\media\\usb\\Data");
    Put(Data() / "Adresse1Vorname.dat", "Holzbau Krämer");
    Put(Data() / "Orvada.mdb", "eigene Kunden");

    ASSERT_EQ(RunLayout(m_root), 0);
    EXPECT_EQ(Content(Data() / "Version.dat"), "XXX1XXX");
    EXPECT_FALSE(fs::exists(Install() / "RechnungenVerwalten/alt.dat"));
    EXPECT_TRUE(fs::exists(Install() / "RechnungenVerwalten/dummy.dat"));
    EXPECT_EQ(Content(Data() / "Mwst.dat"), "7.5");
    EXPECT_EQ(Content(Data() / "Sound.dat"), "Aus");
    EXPECT_EQ(Content(Data() / "Logo.bmp"), "BMeigenes Logo");
    EXPECT_EQ(Content(Data() / "Produktdaten2.dat"), "Schrauben");
    EXPECT_EQ(Content(Data() / "RechnungenVerwalten/Datum 01.02.2026  -  Rechnungsnummer 5.dat"), "Rechnung");
    EXPECT_EQ(Content(Install() / "SicherungZentavo.dat"), "Z:\\media\\usb\\Data");
    EXPECT_EQ(Content(Data() / "Adresse1Vorname.dat"), "Holzbau Krämer");
    EXPECT_EQ(Content(Data() / "Orvada.mdb"), "eigene Kunden");
}

}  // namespace
