/*
 * Tests the stream wrappers over Windows-style paths: AfxInFileStream reads ints, doubles, words
 * and lines, and AfxOutFileStream writes text or binary, while the test writes and reads the same
 * file through its native path. The cases check that a failed extraction leaves its target
 * unchanged, that doubles are written with six significant digits, and that text mode turns "\n"
 * into "\r\n". They also check that a truncating write stays invisible until close and that the
 * old file survives a stream that is left early or cannot open.
 */
#include "platform/afx.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

namespace {

// Windows spelling of the counter file, which the streams open; NativeCounterFile gives the same
// file's path on disk for the helpers that write and read it directly.
const char kCounterFile[] = "C:\\Daten\\Rechnungsnummer1.dat";

std::string NativeCounterFile()
{
    return NativeUnderRoot("Daten/Rechnungsnummer1.dat");
}

} // namespace

struct IntReadCase {
    const char* bytes; // nullptr: no file
    int expected;      // the value after the read, which started at 77
};

class StreamIntRead : public ::testing::TestWithParam<IntReadCase> {};

TEST_P(StreamIntRead, AFailedReadKeepsTheValue)
{
    // With no bytes nothing is written here, so the stream meets no file and the read must leave
    // 77.
    if (GetParam().bytes)
        WriteNative(NativeCounterFile(), GetParam().bytes);
    AfxInFileStream in(kCounterFile);
    int value = 77;
    in >> value;
    EXPECT_EQ(value, GetParam().expected);
}

// Only a leading integer is taken: "-5x" stops at the x and gives -5, and "12\r\n13\r\n" gives 12.
// Input of only whitespace, letters, or the 11-digit number beyond int range leaves 77.
INSTANTIATE_TEST_SUITE_P(Core, StreamIntRead, ::testing::Values(
    IntReadCase{nullptr, 77},
    IntReadCase{"", 77},
    IntReadCase{" \r\n\t", 77},
    IntReadCase{"abc", 77},
    IntReadCase{"99999999999", 77},
    IntReadCase{"  1042\r\n", 1042},
    IntReadCase{"-5x", -5},
    IntReadCase{"12\r\n13\r\n", 12}));

TEST(FileStream, ReadsDoublesWordsAndLines)
{
    WriteNative(NativeCounterFile(), "7.5 Stk\r\nzweite Zeile\r\nkein");
    AfxInFileStream in(kCounterFile);
    ASSERT_TRUE(in.is_open());
    double rate = 0;
    CString unit;
    in >> rate >> unit;
    EXPECT_EQ(rate, 7.5);
    EXPECT_EQ(unit, CString("Stk"));
    CString line;
    // The stream reads CRLF as one newline, so skipping one character drops the line end after the
    // word and getline gets the second line whole.
    in.ignore(1);
    getline(in, line);
    EXPECT_EQ(line, CString("zweite Zeile"));
    double kept = 3.25;
    in >> kept;
    EXPECT_EQ(kept, 3.25);
}

struct DoubleWriteCase {
    double value;
    const char* text;
};

class StreamDoubleWrite : public ::testing::TestWithParam<DoubleWriteCase> {};

TEST_P(StreamDoubleWrite, WritesSixSignificantDigitsWithAPoint)
{
    std::filesystem::create_directories(NativeUnderRoot("Daten"));
    {
        AfxOutFileStream out(kCounterFile);
        out << GetParam().value;
    }
    EXPECT_EQ(ReadNative(NativeCounterFile()), GetParam().text);
}

// Six significant digits as %g gives them: 16.123456 rounds to 16.1235, 1234567 needs seven digits
// and so turns to exponent form, and 0.1 + 0.2 prints as 0.3.
INSTANTIATE_TEST_SUITE_P(Core, StreamDoubleWrite, ::testing::Values(
    DoubleWriteCase{19.0, "19"},
    DoubleWriteCase{7.5, "7.5"},
    DoubleWriteCase{0.1 + 0.2, "0.3"},
    DoubleWriteCase{16.123456, "16.1235"},
    DoubleWriteCase{1234567.0, "1.23457e+06"}));

TEST(FileStream, TextModeWritesCrLfAndTruncatingWritesAreSaves)
{
    WriteNative(NativeCounterFile(), "alt");
    // _SH_DENYNO asks for no sharing restriction; until close the written text is held apart from
    // the target, so the file still reads "alt".
    AfxOutFileStream out(kCounterFile, std::ios::out, _SH_DENYNO);
    out << 42 << "\n" << CString("\x80 Betrag") << std::endl;
    EXPECT_EQ(ReadNative(NativeCounterFile()), "alt");
    out.close();
    EXPECT_TRUE(out.good());
    // Both the "\n" and the one from endl became "\r\n".
    EXPECT_EQ(ReadNative(NativeCounterFile()), "42\r\n\x80 Betrag\r\n");
}

TEST(FileStream, BinaryAndAppendModes)
{
    WriteNative(NativeCounterFile(), "a\r\n");
    {
        AfxOutFileStream out(kCounterFile, std::ios::app);
        out << "b\n";
    }
    {
        // The native POSIX path is accepted as a name too; in binary mode the "\r\n" read back is
        // copied as it is, and "c\n" stays a bare LF.
        AfxOutFileStream out(NativeCounterFile().c_str(), std::ios::out | std::ios::binary);
        out << ReadNative(NativeCounterFile()) << "c\n";
    }
    // The append stream, in text mode, turned b's newline into CRLF.
    EXPECT_EQ(ReadNative(NativeCounterFile()), "a\r\nb\r\nc\n");
}

TEST(FileStream, AStreamThatCannotOpenFailsAndTouchesNothing)
{
    // No such folder exists under the root, so the open must fail and must not create any of the
    // folders.
    AfxOutFileStream out("C:\\Fehlt\\Ordner\\Datei.dat");
    EXPECT_FALSE(out.is_open());
    out << 5;
    EXPECT_TRUE(out.fail());
    EXPECT_FALSE(NativeExists(NativeUnderRoot("Fehlt")));
}

TEST(FileStream, AnExceptionWhileWritingLeavesTheOldFile)
{
    WriteNative(NativeCounterFile(), "alt");
    try {
        AfxOutFileStream out(kCounterFile);
        // Flushed yet never committed: leaving the scope through the exception must drop the new
        // content.
        out << "neu" << std::flush;
        throw std::runtime_error("abgebrochen");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadNative(NativeCounterFile()), "alt");
    // The old file is the only entry left, so no temporary of the failed write remains.
    EXPECT_EQ(CountEntries(NativeUnderRoot("Daten")), 1);
}
