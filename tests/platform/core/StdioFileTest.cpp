/*
 * Checks the line reading and line writing of CStdioFile against files whose exact bytes the tests
 * write or read back. Each test writes through the native path and opens the Windows-style
 * kTextFile, so both must name the same file. Text mode turns CR LF into a line end on reading and
 * a line feed into CR LF on writing, and binary mode passes bytes through unchanged. The position
 * counts file bytes, not the characters returned.
 */
#include "platform/afx.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char kTextFile[] = "C:\\Texte\\Datei.dat";

std::string NativeTextFile()
{
    return NativeUnderRoot("Texte/Datei.dat");
}

} // namespace

struct LineCase {
    const char* bytes;
    std::vector<std::string> lines;
};

class ReadStringLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadStringLines, GivesEachLineWithoutItsEnd)
{
    WriteNative(NativeTextFile(), GetParam().bytes);
    CStdioFile file(kTextFile, CFile::modeRead | CFile::typeText);
    std::vector<std::string> lines;
    // Starts with text so the check below can show that the final, failing ReadString empties the
    // string instead of leaving the last line in it.
    CString line = "vorher";
    while (file.ReadString(line))
        lines.push_back(line.GetString());
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(line, CString(""));
}

// A lone CR inside a line stays part of that line, a last line without an end is still returned,
// and an empty file gives no lines.
INSTANTIATE_TEST_SUITE_P(Core, ReadStringLines, ::testing::Values(
    LineCase{"eins\r\nzwei\r\n", {"eins", "zwei"}},
    LineCase{"eins\nzwei\n", {"eins", "zwei"}},
    LineCase{"eins\r\nzwei", {"eins", "zwei"}},
    LineCase{"", {}},
    LineCase{"\r\n\r\nx", {"", "", "x"}},
    LineCase{"a\rb\r\n", {"a\rb"}},
    LineCase{"\x80 19,00\r\n", {"\x80 19,00"}}));

TEST(StdioFile, BinaryModeKeepsTheCarriageReturn)
{
    WriteNative(NativeTextFile(), "eins\r\nzwei");
    CStdioFile file(kTextFile, CFile::modeRead | CFile::typeBinary);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, CString("eins\r"));
}

TEST(StdioFile, TheFgetsFormKeepsTheLineFeedAndStopsAtTheBufferSize)
{
    WriteNative(NativeTextFile(), "abcdef\r\ngh");
    CStdioFile file(kTextFile, CFile::modeRead);
    // With 5 bytes, fgets takes at most 4 characters plus the terminator: first abcd, then ef with
    // its CR LF already turned into a line feed, then gh, then null at the end.
    char buffer[5];
    ASSERT_NE(file.ReadString(buffer, sizeof(buffer)), nullptr);
    EXPECT_STREQ(buffer, "abcd");
    ASSERT_NE(file.ReadString(buffer, sizeof(buffer)), nullptr);
    EXPECT_STREQ(buffer, "ef\n");
    ASSERT_NE(file.ReadString(buffer, sizeof(buffer)), nullptr);
    EXPECT_STREQ(buffer, "gh");
    EXPECT_EQ(file.ReadString(buffer, sizeof(buffer)), nullptr);
}

TEST(StdioFile, WriteStringWritesLineFeedsAsCrLfInTextModeOnly)
{
    std::filesystem::create_directories(NativeUnderRoot("Texte"));
    {
        CStdioFile file(kTextFile, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("Zeile 1\nZeile 2\n");
        file.WriteString("ohne Ende");
    }
    EXPECT_EQ(ReadNative(NativeTextFile()), "Zeile 1\r\nZeile 2\r\nohne Ende");
    {
        CStdioFile file(kTextFile, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString("a\nb");
    }
    EXPECT_EQ(ReadNative(NativeTextFile()), "a\nb");
}

TEST(StdioFile, PositionCountsTheBytesTakenFromTheFile)
{
    WriteNative(NativeTextFile(), "eins\r\nzwei\r\n");
    CStdioFile file(kTextFile, CFile::modeRead);
    CString line;
    file.ReadString(line);
    // eins plus CR LF is 6 file bytes even though the returned line has 4 characters, so seeking
    // to 6 lands on the second line.
    EXPECT_EQ(file.GetPosition(), 6u);
    file.Seek(6, CFile::begin);
    file.ReadString(line);
    EXPECT_EQ(line, CString("zwei"));
    char bytes[4];
    EXPECT_EQ(file.Read(bytes, sizeof(bytes)), 0u);
}
