/*
 * Tests the setting-file readers and writers against one file, writing raw bytes with CFile before
 * a call and reading them back afterwards to see what the call left on disk. A parameter table
 * crosses each file content with each MissingFile rule for the string and number readers. A second
 * table blocks the path with a folder or a dangling link to sort the calls that fail quietly from
 * those that throw. Plain tests cover the write format, the four-value logo position, the rate
 * parser, round trips and the suite-file table. The Missing rows rely on the file not existing
 * when their test starts.
 */
#include "settings/SettingFiles.h"

#include "tests/suite/DriveRootFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

using namespace zentavo;

namespace {

constexpr const char* kSettingPath = "C:\\Setting.dat";

// Writes exactly these bytes, because modeCreate truncates an existing file; the CFile constructor
// throws a CFileException if the file cannot be opened.
void WriteRaw(const std::string& bytes)
{
    CFile file(kSettingPath, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), UINT(bytes.size()));
    file.Close();
}

// The file's bytes, or nothing when it does not exist.
std::optional<std::string> ReadRaw()
{
    CFile file;
    // Open without an exception argument returns FALSE instead of throwing, so a missing file
    // gives nullopt, which stays distinct from an empty file giving "".
    if (!file.Open(kSettingPath, CFile::modeRead))
        return std::nullopt;
    std::string bytes(size_t(file.GetLength()), '\0');
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

// Appended to the row name so that rows differing only in rule get distinct test names, e.g.
// "Missing" with Keep gives "MissingKeep".
const char* RuleName(MissingFile rule)
{
    return rule == MissingFile::Create ? "Create" : rule == MissingFile::Keep ? "Keep" : "MustExist";
}

// One row drives both reader tests; bThrows applies to both, and a file-after value of nothing
// means the file must not exist after the call.
struct ReaderCase {
    const char* pszName;
    std::optional<std::string> content;   // nothing: the file is missing
    MissingFile rule;
    bool bThrows;
    const char* pszString;                // the string reader's value, starting from "alt"
    int nNumber;                          // the number reader's value, starting from 7
    std::optional<std::string> fileAfterString;
    std::optional<std::string> fileAfterNumber;
};

std::string CaseName(const ::testing::TestParamInfo<ReaderCase>& info)
{
    return std::string(info.param.pszName) + RuleName(info.param.rule);
}

const MissingFile kRules[] = {MissingFile::Create, MissingFile::Keep, MissingFile::MustExist};

std::vector<ReaderCase> ReaderCases()
{
    // A missing file under Create is written with the starting value ("alt" or "7") and the value
    // is unchanged; under Keep the value stays and no file appears; under MustExist the reader
    // throws and leaves the value alone.
    std::vector<ReaderCase> cases = {
        {"Missing", std::nullopt, MissingFile::Create, false, "alt", 7, "alt", "7"},
        {"Missing", std::nullopt, MissingFile::Keep, false, "alt", 7, std::nullopt, std::nullopt},
        {"Missing", std::nullopt, MissingFile::MustExist, true, "alt", 7, std::nullopt, std::nullopt},
    };
    // A file that exists reads the same under every rule and stays as it was.
    struct Present {
        const char* pszName;
        std::string content;
        const char* pszString;
        int nNumber;
    };
    // Read from these rows: the string reader takes the first line without its line end and keeps
    // blanks ("   \r\n  " gives "   "). The number reader skips blanks and line breaks and parses
    // leading digits ("  \r\n -42x" gives -42, "12 Euro" gives 12). Text without a number keeps
    // the starting 7.
    const Present present[] = {
        {"Empty", "", "", 7},
        {"BlanksOnly", "   \r\n  ", "   ", 7},
        {"SeveralLines", "12 Euro\r\nzweite Zeile\r\n", "12 Euro", 12},
        {"NotANumber", "abc", "abc", 7},
        {"LeadingBlanks", "  \r\n -42x", "  ", -42},
    };
    // Five contents times three rules add 15 rows to the 3 missing-file rows; the file after
    // equals the content for both readers, so no reader rewrites an existing file.
    for (const Present& p : present)
        for (MissingFile rule : kRules)
            cases.push_back({p.pszName, p.content, rule, false, p.pszString, p.nNumber, p.content, p.content});
    return cases;
}

class SettingReaders : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(SettingReaders, StringReader)
{
    const ReaderCase& c = GetParam();
    if (c.content)
        WriteRaw(*c.content);
    // Must match the "alt" that the table's Missing rows expect to be kept or written.
    CString strValue = "alt";
    bool bThrown = false;
    try {
        ReadSettingString(kSettingPath, strValue, c.rule);
    } catch (CFileException* e) {
        bThrown = true;
        e->Delete();
    }
    EXPECT_EQ(bThrown, c.bThrows);
    EXPECT_EQ(strValue, CString(c.pszString));
    // Checks the disk as well as the value, because Create and Keep differ only in whether the
    // file appears.
    EXPECT_EQ(ReadRaw(), c.fileAfterString);
}

TEST_P(SettingReaders, NumberReader)
{
    const ReaderCase& c = GetParam();
    if (c.content)
        WriteRaw(*c.content);
    int nValue = 7;
    bool bThrown = false;
    try {
        ReadSettingInt(kSettingPath, nValue, c.rule);
    } catch (CFileException* e) {
        bThrown = true;
        e->Delete();
    }
    EXPECT_EQ(bThrown, c.bThrows);
    EXPECT_EQ(nValue, c.nNumber);
    EXPECT_EQ(ReadRaw(), c.fileAfterNumber);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingReaders, ::testing::ValuesIn(ReaderCases()), CaseName);

// True only for a CFileException; any other exception passes through and fails the test in gtest.
bool ThrowsFileException(const std::function<void()>& action)
{
    try {
        action();
    } catch (CFileException* e) {
        e->Delete();
        return true;
    }
    return false;
}

// Places that take no file even for root: a folder of the file's name, or a link into a folder
// that is not there (the file is missing, and creating it fails).
struct BlockedCase {
    const char* pszName;
    bool bFolder;
};

class BlockedSetting : public ::testing::TestWithParam<BlockedCase> {
protected:
    void SetUp() override
    {
        // The place on the test drive root that kSettingPath reaches; for the link case, the
        // "fehlt" folder is never created, so the link dangles.
        m_place = std::filesystem::path(AfxTestDriveRoot()) / "Setting.dat";
        if (GetParam().bFolder)
            std::filesystem::create_directory(m_place);
        else
            std::filesystem::create_symlink(std::filesystem::path(AfxTestDriveRoot()) / "fehlt" / "Setting.dat", m_place);
    }
    bool StillBlocked() const
    {
        // exists follows the link, so a dangling link gives false; if a write had created the
        // target through the link, this would turn true and report the place as no longer blocked.
        return GetParam().bFolder ? std::filesystem::is_directory(m_place) : std::filesystem::is_symlink(m_place) && !std::filesystem::exists(m_place);
    }
    std::filesystem::path m_place;
};

// Any exception thrown here would fail the test, so the calls under Create and the Try writers
// must report failure only by their result or by keeping the value.
TEST_P(BlockedSetting, CreatingReadersAndUncheckedWritesFailInSilence)
{
    CString strValue = "alt";
    EXPECT_FALSE(ReadSettingString(kSettingPath, strValue, MissingFile::Create));
    EXPECT_EQ(strValue, CString("alt"));
    int nValue = 7;
    // The result is not checked, only that 7 survives the failed create.
    ReadSettingInt(kSettingPath, nValue, MissingFile::Create);
    EXPECT_EQ(nValue, 7);
    EXPECT_FALSE(TryWriteSettingString(kSettingPath, "neu"));
    EXPECT_FALSE(TryWriteSettingInt(kSettingPath, 8));
    EXPECT_TRUE(StillBlocked());
}

// The same blocked place makes a MustExist read and the checked writer throw, and they must leave
// the folder or link as it was.
TEST_P(BlockedSetting, RequiredReadersAndCheckedWritesStillThrow)
{
    CString strValue;
    EXPECT_TRUE(ThrowsFileException([&] { ReadSettingString(kSettingPath, strValue, MissingFile::MustExist); }));
    EXPECT_TRUE(ThrowsFileException([] { WriteSettingInt(kSettingPath, 8); }));
    EXPECT_TRUE(StillBlocked());
}

INSTANTIATE_TEST_SUITE_P(Table, BlockedSetting, ::testing::Values(BlockedCase{"folder_of_its_name", true}, BlockedCase{"link_into_a_missing_folder", false}),
                         [](const ::testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.pszName); });

// A Try write to a writable file returns true and replaces the whole old content, leaving no line
// end after the number.
TEST(SettingFiles, UncheckedWriteReplacesTheFileWhenItCan)
{
    WriteRaw("alt");
    EXPECT_TRUE(TryWriteSettingInt(kSettingPath, 42));
    EXPECT_EQ(ReadRaw(), std::string("42"));
}

// The longer two-line content must vanish completely; the written text is stored one byte per
// character, as the expected bytes show, and neither write adds a line end.
TEST(SettingFiles, WritesCarryNoLineEnd)
{
    WriteRaw("alter Inhalt\r\nzweite Zeile");
    WriteSettingString(kSettingPath, "Müller & Söhne €");
    EXPECT_EQ(ReadRaw(), std::string("M\xFCller & S\xF6hne \x80"));
    WriteSettingInt(kSettingPath, -12);
    EXPECT_EQ(ReadRaw(), std::string("-12"));
}

// Unlike single-value writes, each of the four values, the last included, is followed by CRLF.
TEST(SettingFiles, LogoPositionIsFourLinesEndingCrLf)
{
    const int values[4] = {430, -20, -40, 550};
    WriteSettingInts(kSettingPath, values, 4);
    EXPECT_EQ(ReadRaw(), std::string("430\r\n-20\r\n-40\r\n550\r\n"));
}

// Under Keep a file with only two lines fills the first two entries and leaves the others at their
// prior values.
TEST(SettingFiles, ShortLogoPositionFileKeepsTheRest)
{
    WriteRaw("480\r\n-30\r\n");
    int values[4] = {470, -40, -40, 550};
    ReadSettingInts(kSettingPath, values, 4, MissingFile::Keep);
    EXPECT_EQ(values[0], 480);
    EXPECT_EQ(values[1], -30);
    EXPECT_EQ(values[2], -40);
    EXPECT_EQ(values[3], 550);
}

// A rate is a plain decimal from 0 to 100 with at most one decimal; anything else but an empty
// text is a damaged file holding no rate.
TEST(SettingFiles, VatRateReadsAsAPlainPercentage)
{
    struct Case {
        const char* pszFile;
        const char* pszRate;   // as the decimal reads it; "16" is the value kept
        double dRate;
        BOOL bDamaged;
    };
    // Blanks and a line end around the number are accepted, and "100.0" reads as 100. Empty or
    // blank text is not damaged but keeps 16. Two decimals, a unit, a comma, a second line, words,
    // nan, inf, a negative value, over 100, an exponent or hex all count as damaged, and in each
    // the rate stays 16.
    const Case cases[] = {
        {"19", "19", 19.0, FALSE},         {"7.5", "7.5", 7.5, FALSE},        {" 19.5\r\n", "19.5", 19.5, FALSE},
        {"0", "0", 0.0, FALSE},            {"100", "100", 100.0, FALSE},      {"100.0", "100", 100.0, FALSE},
        {"", "16", 16.0, FALSE},           {" \r\n", "16", 16.0, FALSE},      {"7.25", "16", 16.0, TRUE},
        {"19.555", "16", 16.0, TRUE},      {"7.5 %", "16", 16.0, TRUE},       {"7,5", "16", 16.0, TRUE},
        {"19\r\n7", "16", 16.0, TRUE},     {"neunzehn", "16", 16.0, TRUE},    {"nan", "16", 16.0, TRUE},
        {"inf", "16", 16.0, TRUE},         {"-19", "16", 16.0, TRUE},         {"100.1", "16", 16.0, TRUE},
        {"1e1", "16", 16.0, TRUE},         {"0x13", "16", 16.0, TRUE},
    };
    for (const Case& c : cases) {
        WriteRaw(c.pszFile);
        // The Decimal and double overloads read the same file and must agree on the result and the
        // value.
        Decimal rate = 16;
        EXPECT_EQ(ReadSettingRate(kSettingPath, rate, MissingFile::Keep), !c.bDamaged) << c.pszFile;
        EXPECT_EQ(rate.Format(0), CString(c.pszRate)) << c.pszFile;
        double dRate = 16.0;
        EXPECT_EQ(ReadSettingRate(kSettingPath, dRate, MissingFile::Keep), !c.bDamaged) << c.pszFile;
        // An exact double comparison works here, because every expected rate is exactly
        // representable in binary, e.g. 7.5 and 19.5.
        EXPECT_EQ(dRate, c.dRate) << c.pszFile;
    }
}

// What a writer stores, its reader gives back.
TEST(SettingFiles, ReadsBackWhatWasWritten)
{
    // Covers an empty text, which must read back as "" with MustExist returning true, and blanks
    // at both ends, which the string reader keeps.
    for (const char* pszText : {"", "Ein", "M\xFCller & S\xF6hne \x80", "  Blanks  ", "DE12 3456 7890"}) {
        WriteSettingString(kSettingPath, pszText);
        CString strRead = "alt";
        EXPECT_TRUE(ReadSettingString(kSettingPath, strRead, MissingFile::MustExist));
        EXPECT_EQ(strRead, CString(pszText));
    }
    for (long nValue : {0L, 7L, -12L, 2147483646L}) {
        WriteSettingInt(kSettingPath, nValue);
        // Starts at 99, so a reader that changed nothing would fail for every written value.
        long nRead = 99;
        ReadSettingLong(kSettingPath, nRead, MissingFile::MustExist);
        EXPECT_EQ(nRead, nValue);
    }
    const int values[4] = {470, -40, -40, 550};
    WriteSettingInts(kSettingPath, values, 4);
    // Zero-filled, so that each of the four entries has to come from the file.
    int read[4] = {};
    ReadSettingInts(kSettingPath, read, 4, MissingFile::MustExist);
    EXPECT_TRUE(std::equal(std::begin(values), std::end(values), std::begin(read)));
}

// A file of the suite's table is read under the table's rule for it.
TEST(SettingFiles, ASuiteFileIsReadUnderItsRule)
{
    struct Case {
        SuiteFile file;
        const char* pszRelative;
        bool bThrows;
        std::optional<std::string> fileAfter;
    };
    // By these rows, Copies behaves like Create (written with "7"), Layout like Keep (no file),
    // and Sound and BackupPlace like MustExist (they throw); BackupPlace lies one folder above
    // Data.
    const Case cases[] = {
        {SuiteFile::Copies, "Users/Public/QUENTARO/Zentavo/Data/KopieAnzahl.dat", false, "7"},
        {SuiteFile::Layout, "Users/Public/QUENTARO/Zentavo/Data/OptionLayout.dat", false, std::nullopt},
        {SuiteFile::Sound, "Users/Public/QUENTARO/Zentavo/Data/Sound.dat", true, std::nullopt},
        {SuiteFile::BackupPlace, "Users/Public/QUENTARO/Zentavo/SicherungZentavo.dat", true, std::nullopt},
    };
    // The folders exist beforehand, so the table rule, not a missing folder, decides whether a
    // file appears.
    std::filesystem::create_directories(Native("Users/Public/QUENTARO/Zentavo/Data"));
    for (const Case& c : cases) {
        CString strValue = "7";
        EXPECT_EQ(ThrowsFileException([&] { ReadSettingString("C:\\Users\\Public", c.file, strValue); }), c.bThrows)
            << c.pszRelative;
        // The value stays "7" in every row, whether the file was created, left missing or the
        // reader threw.
        EXPECT_EQ(strValue, CString("7"));
        const bool bExists = std::filesystem::exists(Native(c.pszRelative));
        EXPECT_EQ(bExists, c.fileAfter.has_value()) << c.pszRelative;
        if (bExists) {
            EXPECT_EQ(Content(c.pszRelative), *c.fileAfter);
        }
    }
}

}  // namespace
