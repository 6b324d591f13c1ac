#include "afx.h"

#include "CoreTestFiles.h"

#include <gtest/gtest.h>

namespace {

const char kFile[] = "C:\\Daten\\Rechnungsnummer1.dat";

std::string NativeFile()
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
    if (GetParam().bytes)
        WriteNative(NativeFile(), GetParam().bytes);
    AfxInFileStream in(kFile);
    int value = 77;
    in >> value;
    EXPECT_EQ(value, GetParam().expected);
}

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
    WriteNative(NativeFile(), "7.5 Stk\r\nzweite Zeile\r\nkein");
    AfxInFileStream in(kFile);
    ASSERT_TRUE(in.is_open());
    double rate = 0;
    CString unit;
    in >> rate >> unit;
    EXPECT_EQ(rate, 7.5);
    EXPECT_EQ(unit, CString("Stk"));
    CString line;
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
        AfxOutFileStream out(kFile);
        out << GetParam().value;
    }
    EXPECT_EQ(ReadNative(NativeFile()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Core, StreamDoubleWrite, ::testing::Values(
    DoubleWriteCase{19.0, "19"},
    DoubleWriteCase{7.5, "7.5"},
    DoubleWriteCase{0.1 + 0.2, "0.3"},
    DoubleWriteCase{16.123456, "16.1235"},
    DoubleWriteCase{1234567.0, "1.23457e+06"}));

TEST(FileStream, TextModeWritesCrLfAndTruncatingWritesAreSaves)
{
    WriteNative(NativeFile(), "alt");
    AfxOutFileStream out(kFile, std::ios::out, _SH_DENYNO);
    out << 42 << "\n" << CString("\x80 Betrag") << std::endl;
    EXPECT_EQ(ReadNative(NativeFile()), "alt");
    out.close();
    EXPECT_TRUE(out.good());
    EXPECT_EQ(ReadNative(NativeFile()), "42\r\n\x80 Betrag\r\n");
}

TEST(FileStream, BinaryAndAppendModes)
{
    WriteNative(NativeFile(), "a\r\n");
    {
        AfxOutFileStream out(kFile, std::ios::app);
        out << "b\n";
    }
    {
        AfxOutFileStream out(NativeFile().c_str(), std::ios::out | std::ios::binary);
        out << ReadNative(NativeFile()) << "c\n";
    }
    EXPECT_EQ(ReadNative(NativeFile()), "a\r\nb\r\nc\n");
}

TEST(FileStream, AStreamThatCannotOpenFailsAndTouchesNothing)
{
    AfxOutFileStream out("C:\\Fehlt\\Ordner\\Datei.dat");
    EXPECT_FALSE(out.is_open());
    out << 5;
    EXPECT_TRUE(out.fail());
    EXPECT_FALSE(NativeExists(NativeUnderRoot("Fehlt")));
}

TEST(FileStream, AnExceptionWhileWritingLeavesTheOldFile)
{
    WriteNative(NativeFile(), "alt");
    try {
        AfxOutFileStream out(kFile);
        out << "neu" << std::flush;
        throw std::runtime_error("abgebrochen");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ReadNative(NativeFile()), "alt");
    EXPECT_EQ(CountEntries(NativeUnderRoot("Daten")), 1);
}
