// The reads of the suite's text files of lines: a file that is there but cannot be read whole, or
// is far longer than its bound, is read as one that cannot be opened, and at once.
#include "suite/LineFile.h"

#include "DriveRootFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kFile = kData + "Liste.dat";
constexpr char kPath[] = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Liste.dat";
constexpr ULONGLONG kBound = 64;

struct ReadCase {
    const char* pszName;
    std::function<void()> make;
    LineFileRead read;
    int nCause;   // of the reason given for a file not read
};

const ReadCase kReadCases[] = {
    {"missing", [] {}, LineFileRead::Missing, CFileException::fileNotFound},
    {"folder", [] { PutFolderInPlaceOf(kFile); }, LineFileRead::Unreadable, CFileException::accessDenied},
    {"read_error", [] { PutReadErrorInPlaceOf(kFile); }, LineFileRead::Unreadable, CFileException::hardIO},
    {"far_too_large", [] { PutFarTooLargeInPlaceOf(kFile); }, LineFileRead::Unreadable, CFileException::generic},
    {"one_byte_beyond", [] { Put(kFile, std::string(kBound + 1, 'x')); }, LineFileRead::Unreadable,
     CFileException::generic},
    {"at_the_bound", [] { Put(kFile, "A\r\n" + std::string(kBound - 3, 'x')); }, LineFileRead::Read,
     CFileException::none},
};

class LineFileReads : public ::testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override { std::filesystem::create_directories(Native(kData)); }
};

TEST_P(LineFileReads, AFileNotReadWholeIsNotReadAndSaysWhy)
{
    GetParam().make();
    std::vector<CString> lines = {"alt"};
    CFileException error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadLines(kPath, lines, SIZE_MAX, kBound, &error), GetParam().read);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    if (GetParam().read == LineFileRead::Read) {
        EXPECT_EQ(lines, (std::vector<CString>{"A", CString(std::string(kBound - 3, 'x'))}));
        return;
    }
    EXPECT_EQ(lines, std::vector<CString>{"alt"}) << "the lines stay as they were";
    EXPECT_EQ(error.m_cause, GetParam().nCause);
    EXPECT_EQ(error.m_strFileName.CompareNoCase(kPath), 0) << error.m_strFileName.GetString();
}

INSTANTIATE_TEST_SUITE_P(Table, LineFileReads, ::testing::ValuesIn(kReadCases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.pszName); });

// The suite's own bound: a 2 GB file or a read error is no file for its readers, and their
// throwing read gives the reason.
TEST(LineFile, TheSuitesReadersReadAFarTooLargeOrFailingFileAsNotOpened)
{
    const std::pair<std::function<void(const std::string&)>, int> damages[] = {
        {PutReadErrorInPlaceOf, CFileException::hardIO}, {PutFarTooLargeInPlaceOf, CFileException::generic}};
    for (const auto& [damage, nCause] : damages) {
        damage(kFile);
        std::vector<CString> lines;
        EXPECT_FALSE(ReadLineFile(kPath, lines));
        try {
            ReadLinesOrThrow(kPath, lines);
            ADD_FAILURE() << "no exception";
        } catch (CFileException* e) {
            EXPECT_EQ(e->m_cause, nCause);
            e->Delete();
        }
    }
}

// A record reads only the lines it has; what stands after them is no concern of it.
TEST(LineFile, ReadsAtMostTheLinesAskedFor)
{
    std::filesystem::create_directories(Native(kData));
    Put(kFile, "eins\r\nzwei\r\ndrei");
    std::vector<CString> lines;
    ASSERT_TRUE(ReadLineFile(kPath, lines, 2));
    EXPECT_EQ(lines, (std::vector<CString>{"eins", "zwei"}));
    ASSERT_TRUE(ReadLineFile(kPath, lines));
    EXPECT_EQ(lines, (std::vector<CString>{"eins", "zwei", "drei"}));
}

struct MarkCase {
    const char* pszName;
    std::string content;
    std::vector<CString> lines;
};

class LineFileMark : public ::testing::TestWithParam<MarkCase> {
protected:
    void SetUp() override { std::filesystem::create_directories(Native(kData)); }
};

// The bytes of a UTF-8 mark are text in the code page ("ï»¿"); a note or a list that starts with
// them keeps them when it is read and saved again.
TEST_P(LineFileMark, AByteOrderMarkIsKeptAsText)
{
    Put(kFile, GetParam().content);
    std::vector<CString> lines;
    ASSERT_TRUE(ReadLineFile(kPath, lines));
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Table, LineFileMark, ::testing::Values(
    MarkCase{"at_the_start", "\xEF\xBB\xBF" "41\r\nzwei\r\n", {CString("\xEF\xBB\xBF" "41"), "zwei"}},
    MarkCase{"twice", "\xEF\xBB\xBF\xEF\xBB\xBF" "ee", {CString("\xEF\xBB\xBF\xEF\xBB\xBF" "ee")}},
    MarkCase{"alone", "\xEF\xBB\xBF", {CString("\xEF\xBB\xBF")}},
    MarkCase{"in_the_second_line", "eins\r\n\xEF\xBB\xBF" "zwei", {"eins", CString("\xEF\xBB\xBF" "zwei")}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.pszName); });

}  // namespace
