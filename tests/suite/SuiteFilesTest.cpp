// The table of the suite's files and the paths built from it.
#include "suite/SuiteFiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

// One row: a base path, a file of the table, and the full path expected for it.
struct PathCase {
    const char* pszBase;
    SuiteFile file;
    const char* pszPath;
};

TEST(SuiteFiles, PathIsTheBaseThenTheFilesFolderThenItsName)
{
    // Some files lie in the install folder itself, others in Data or an archive folder. The last
    // row shows that the base is swapped whole: "E:\\Anderswo" yields
    // "E:\\Anderswo\\QUENTARO\\Zentavo\\...".
    const PathCase cases[] = {
        {kSuiteBasePath, SuiteFile::VatRate, "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Mwst.dat"},
        {kSuiteBasePath, SuiteFile::BackupPlace, "C:\\Users\\Public\\QUENTARO\\Zentavo\\SicherungZentavo.dat"},
        {kSuiteBasePath, SuiteFile::CustomerProgram, "C:\\Users\\Public\\QUENTARO\\Zentavo\\Orvada.exe"},
        {kSuiteBasePath, SuiteFile::ArchivePlaceholder, "C:\\Users\\Public\\QUENTARO\\Zentavo\\RechnungenVerwalten\\dummy.dat"},
        {kSuiteBasePath, SuiteFile::BackupMarker,
         "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Datensicherung wiederherstellen.sic"},
        {"E:\\Anderswo", SuiteFile::HandOverAddress, "E:\\Anderswo\\QUENTARO\\Zentavo\\Data\\Name.dat"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(SuiteFilePath(c.pszBase, c.file), CString(c.pszPath)) << c.pszPath;
}

TEST(SuiteFiles, FoldersEndWithoutBackslash)
{
    // The archive folder under Data and the template folder under the install folder share their
    // last name, so only the parent tells them apart.
    const std::pair<SuiteFolder, const char*> cases[] = {
        {SuiteFolder::Install, "C:\\Users\\Public\\QUENTARO\\Zentavo"},
        {SuiteFolder::Data, "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data"},
        {SuiteFolder::Archive, "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\RechnungenVerwalten"},
        {SuiteFolder::ArchiveTemplate, "C:\\Users\\Public\\QUENTARO\\Zentavo\\RechnungenVerwalten"},
    };
    for (auto [folder, pszPath] : cases)
        EXPECT_EQ(SuiteFolderPath(kSuiteBasePath, folder), CString(pszPath));
}

// Two rows of one name in one folder would be one file serving two settings.
TEST(SuiteFiles, NoTwoFilesShareAPlace)
{
    std::set<std::string> places;
    for (const SuiteFileEntry& entry : SuiteFileTable()) {
        // MakeUpper changes strPath in place before insertion, so two rows that differ only in
        // letter case also collide, as they would on a Windows path.
        CString strPath = SuiteFilePath(kSuiteBasePath, entry.file);
        EXPECT_TRUE(places.insert(strPath.MakeUpper().GetString()).second) << entry.pszName;
    }
}

}  // namespace
