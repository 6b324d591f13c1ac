#include "afx.h"

#include <gtest/gtest.h>

TEST(CodePage, EveryPrintableByteRoundTripsThroughUtf16AndUtf8)
{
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

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(AfxUtf16ToCp1252(u"a\u0416b"), "a?b");  // Cyrillic
    EXPECT_EQ(AfxUtf16ToCp1252(u"\U0001F600"), "?");  // one surrogate pair, one "?"
    EXPECT_EQ(AfxUtf8ToCp1252("\xE2\x82\xAC\xD0\x96"), "\x80?");
    EXPECT_EQ(AfxUtf8ToCp1252("\xC3"), "?");          // cut-off sequence
}
