// Name.dat as Orvada writes it and Zentavo reads it, and the address files emptied with it.
#include "suite/HandOverFile.h"

#include "DriveRootFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

// Each test starts with the data folder already made under the test drive root, so Name.dat under
// kBasePath can be written; the tests that pass "C:\\Users\\Nobody" count on no folder being made
// there.
class HandOverFile : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(Native(kData)); }
};

using Address = std::array<CString, 4>;

// Reads Name.dat under kBasePath into the four slots in order. A FALSE result leaves every slot as
// it was, as the missing and empty cases check.
BOOL Read(Address& address)
{
    return ReadHandOverFile(kBasePath, address[0], address[1], address[2], address[3]);
}

TEST_F(HandOverFile, HoldsFourLinesInWindows1252WithCrLf)
{
    CString strError;
    ASSERT_TRUE(WriteHandOverFile(kBasePath, "Müller & Söhne", "Jürgen", "Hauptstraße 5", "50667 Köln", strError));
    // Every line ends with CR LF, the last one too, and the text is in single-byte code-page
    // letters. The literal is split after the \xDF escape so that the following "e" is not taken
    // as one more hex digit of that escape.
    EXPECT_EQ(Content(kData + "Name.dat"), "M\xFCller & S\xF6hne\r\nJ\xFCrgen\r\nHauptstra\xDF" "e 5\r\n50667 K\xF6ln\r\n");
}

TEST_F(HandOverFile, NoAddressIsFourEmptyLinesReplacingAnOldFile)
{
    // Five old lines: the four empty lines expected show the old file is replaced whole, with none
    // of its old tail left over.
    Put(kData + "Name.dat", "Alt\r\nAlt\r\nAlt\r\nAlt\r\nAlt\r\n");
    CString strError;
    ASSERT_TRUE(WriteHandOverFile(kBasePath, "", "", "", "", strError));
    EXPECT_EQ(Content(kData + "Name.dat"), "\r\n\r\n\r\n\r\n");
}

TEST_F(HandOverFile, ALineBreakInAFieldIsABlankAndTheFileKeepsFourLines)
{
    struct Case {
        const char* pszField;
        const char* pszLine;
    };
    // CR LF, LF alone and CR alone each become one blank. In the last case "\r\n\r\n" gives two
    // blanks and "\n\r" gives two more (LF then CR), so "Hof" ends up with two blanks on each
    // side.
    const Case cases[] = {
        {"Haupt\r\nstraße 5", "Haupt stra\xDF" "e 5"},
        {"Haupt\nstraße 5", "Haupt stra\xDF" "e 5"},
        {"Haupt\rstraße 5", "Haupt stra\xDF" "e 5"},
        {"\r\n\r\nHof\n\r", "  Hof  "},
    };
    for (const Case& c : cases) {
        CString strError;
        // The first field also holds a break, so each case checks two fields at once, and the file
        // must still have exactly four lines.
        ASSERT_TRUE(WriteHandOverFile(kBasePath, "Name\r\nZusatz", "Anna", c.pszField, "Ort", strError));
        EXPECT_EQ(Content(kData + "Name.dat"), std::string("Name Zusatz\r\nAnna\r\n") + c.pszLine + "\r\nOrt\r\n") << c.pszField;
    }
}

TEST_F(HandOverFile, AFileThatCannotBeWrittenIsReportedWithItsReason)
{
    CString strError;
    // Under this base no data folder exists, so the write fails. strError then gives the full path
    // of Name.dat and the cause, a folder missing on its path.
    EXPECT_FALSE(WriteHandOverFile("C:\\Users\\Nobody", "A", "B", "C", "D", strError));
    EXPECT_EQ(strError, "C:\\Users\\Nobody\\QUENTARO\\Zentavo\\Data\\Name.dat ist nicht erreichbar, weil ein Ordner auf seinem Pfad fehlt.");
}

// What one program writes the other reads back as it was typed, a line break as a blank.
TEST_F(HandOverFile, ReadsBackWhatWasWritten)
{
    // Each row pairs what is written with what is read back. Leading and trailing blanks, empty
    // fields and a non-ASCII sign come back unchanged; only line breaks turn into blanks.
    const Address cases[][2] = {
        {{"Müller & Söhne", "Jürgen", "Hauptstraße 5", "50667 Köln"}, {"Müller & Söhne", "Jürgen", "Hauptstraße 5", "50667 Köln"}},
        {{"", "", "", ""}, {"", "", "", ""}},
        {{"  Weit  ", "", "Weg 1 €", ""}, {"  Weit  ", "", "Weg 1 €", ""}},
        {{"Name\r\nZusatz", "A\nB", "C\rD", "Ort"}, {"Name Zusatz", "A B", "C D", "Ort"}},
        // A stray NUL byte stays in its field and does not join the field to the next one.
        {{CString("Nu\0ll", 5), "Anna", "Weg 1", "Ort"}, {CString("Nu\0ll", 5), "Anna", "Weg 1", "Ort"}},
    };
    for (const auto& c : cases) {
        CString strError;
        ASSERT_TRUE(WriteHandOverFile(kBasePath, c[0][0], c[0][1], c[0][2], c[0][3], strError));
        // Seeded with "x" so a slot the read leaves alone fails the comparison instead of passing
        // as empty.
        Address read = {"x", "x", "x", "x"};
        EXPECT_TRUE(Read(read));
        EXPECT_EQ(read, c[1]) << c[0][0].GetString();
    }
}

TEST_F(HandOverFile, AFileWithoutAnAddressLeavesTheFieldsAndAShortOneFillsWhatItHas)
{
    struct Case {
        const char* pszName;
        std::optional<std::string> content;   // nothing: no file
        BOOL bRead;
        Address after;                        // starting from "alt"
    };
    // A missing or empty file gives FALSE and leaves all four "alt". A short file clears the slots
    // it has no line for. A last line without a line end still counts, lines past the fourth are
    // ignored, and LF alone ends a line.
    const Case cases[] = {
        {"missing", std::nullopt, FALSE, {"alt", "alt", "alt", "alt"}},
        {"empty", "", FALSE, {"alt", "alt", "alt", "alt"}},
        {"two_lines", "Muster\r\nAnna\r\n", TRUE, {"Muster", "Anna", "", ""}},
        {"no_last_line_end", "A\r\nB\r\nC\r\nD", TRUE, {"A", "B", "C", "D"}},
        {"more_lines", "A\r\nB\r\nC\r\nD\r\nE\r\n", TRUE, {"A", "B", "C", "D"}},
        {"line_feeds_only", "A\nB\nC\nD\n", TRUE, {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        // Removed first so the file of the previous case does not stand in for the missing one.
        std::filesystem::remove(Native(kData + "Name.dat"));
        if (c.content)
            Put(kData + "Name.dat", *c.content);
        Address read = {"alt", "alt", "alt", "alt"};
        EXPECT_EQ(Read(read), c.bRead) << c.pszName;
        EXPECT_EQ(read, c.after) << c.pszName;
    }
}

TEST_F(HandOverFile, EmptyingLeavesTheFourAddressFilesEmpty)
{
    // Only Name.dat and Ort.dat exist beforehand, and afterwards all four are empty regular files:
    // the files there are cut to nothing and the missing ones are made.
    const char* const names[] = {"Name.dat", "Vorname.dat", "Strasse.dat", "Ort.dat"};
    Put(kData + "Name.dat", "Muster\r\nAnna\r\nWeg 1\r\nOrt\r\n");
    Put(kData + "Ort.dat", "Ort");
    EmptyHandOverFiles(kBasePath);
    for (const char* pszName : names) {
        EXPECT_TRUE(std::filesystem::is_regular_file(Native(kData + pszName))) << pszName;
        EXPECT_EQ(Content(kData + pszName), "") << pszName;
    }
}

TEST_F(HandOverFile, EmptyingWithoutADataFolderSkipsTheFiles)
{
    // Nothing exists under this base, and emptying leaves it that way: no folder or file is made.
    EmptyHandOverFiles("C:\\Users\\Nobody");
    EXPECT_FALSE(std::filesystem::exists(Native("Users/Nobody")));
}

}  // namespace
