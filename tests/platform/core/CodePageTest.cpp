/*
 * Checks conversion between Windows-1252 and UTF-16 or UTF-8. Every byte from space upward must
 * survive the round trip, a few known characters must map as expected, and characters outside the
 * code page must fall back to a base letter or a question mark. The best-fit rows run as named
 * parameterised cases, and the last test repeats some of them through UTF-8.
 */
#include "platform/afx.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryPrintableByteRoundTripsThroughUtf16AndUtf8)
{
    // The loop covers 0x20 to 0xFF inclusive, leaving the control bytes below space out of the
    // round trip.
    for (int b = 0x20; b <= 0xFF; ++b) {
        std::string one(1, char(b));
        EXPECT_EQ(AfxUtf16ToCp1252(AfxCp1252ToUtf16(one)), one) << "byte " << b;
        EXPECT_EQ(AfxUtf8ToCp1252(AfxCp1252ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(CodePage, KnownCharacters)
{
    EXPECT_EQ(AfxCp1252ToUtf16("\x80"), u"\u20AC");
    EXPECT_EQ(AfxCp1252ToUtf8("\xE4\xDF"), "\xC3\xA4\xC3\x9F"); // ä ß
    EXPECT_EQ(AfxCp1252ToUtf16("\x84\x93"), u"\u201E\u201C");
}

struct BestFitCase {
    const char* name;
    std::u16string_view text;
    const char* expected;
};

// Prints a case by its name alone, so failure output shows the name rather than the raw UTF-16
// text.
void PrintTo(const BestFitCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class CodePageBestFit : public ::testing::TestWithParam<BestFitCase> {};

// Outside the code page a letter becomes its base letter where there is one, anything else "?".
TEST_P(CodePageBestFit, GivesTheBaseLetterOrAQuestionMark)
{
    const BestFitCase& c = GetParam();
    EXPECT_EQ(AfxUtf16ToCp1252(c.text), c.expected);
    // Text → code page → UTF-16 → code page must give the same bytes, so applying the fallback to
    // its own output changes nothing.
    EXPECT_EQ(AfxUtf16ToCp1252(AfxCp1252ToUtf16(AfxUtf16ToCp1252(c.text))), c.expected) << "a second conversion changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, CodePageBestFit, ::testing::Values(
    BestFitCase{"PolishCityName", u"\u0141\u00F3d\u017A", "L\xF3" "dz"},   // ó is in the code page
    BestFitCase{"StrokeLetters", u"\u0142\u0110\u0127\u0131", "lDhi"},
    BestFitCase{"DoubleAcute", u"\u0150\u0171", "Ou"},
    BestFitCase{"CaronLettersOfTheCodePageStay", u"\u0160\u017E", "\x8A\x9E"},
    BestFitCase{"UmlautWithMacronKeepsTheUmlaut", u"\u01D6", "\xFC"},
    BestFitCase{"Cyrillic", u"a\u0416b", "a?b"},
    BestFitCase{"ArrowIsNoLetter", u"\u2192", "?"},
    BestFitCase{"EmojiIsOneCharacter", u"\U0001F600", "?"},
    BestFitCase{"LoneSurrogate", u"x\xD800y", "x?y"}),
    [](const ::testing::TestParamInfo<BestFitCase>& info) { return std::string(info.param.name); });

// A four-byte sequence is one character and gives one question mark. A truncated sequence also
// gives a single question mark.
TEST(CodePage, Utf8TakesTheSameBestFit)
{
    EXPECT_EQ(AfxUtf8ToCp1252("\xC5\x81\xC3\xB3" "d\xC5\xBA"), "L\xF3" "dz");
    EXPECT_EQ(AfxUtf8ToCp1252("\xE2\x82\xAC\xD0\x96"), "\x80?");
    EXPECT_EQ(AfxUtf8ToCp1252("\xF0\x9F\x98\x80"), "?");   // an emoji: four bytes, one character
    EXPECT_EQ(AfxUtf8ToCp1252("\xC3"), "?");               // cut-off sequence
}
