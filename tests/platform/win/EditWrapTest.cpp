#include "platform/win/controls/editwrap_p.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {
// Every character is 10 pixels wide, so a width of 50 holds five.
int TenPerChar(std::string_view s)
{
    return int(s.size()) * 10;
}

struct EditWrapCase {
    const char* text;
    int width;
    std::vector<std::string> lines;
};

class EditWrap : public ::testing::TestWithParam<EditWrapCase> {};

std::vector<std::string> LinesOf(const std::string& text, int width)
{
    std::vector<std::string> out;
    for (const AfxEditLine& line : AfxBreakEditLines(text, width, TenPerChar))
        out.push_back(text.substr(line.nStart, line.nLength));
    return out;
}

TEST_P(EditWrap, LinesAsTheControlBreaksThem)
{
    EXPECT_EQ(LinesOf(GetParam().text, GetParam().width), GetParam().lines) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, EditWrap, ::testing::Values(
    EditWrapCase{"", 50, {""}},
    EditWrapCase{"abc", 50, {"abc"}},
    EditWrapCase{"abcde", 50, {"abcde"}},
    EditWrapCase{"ab cd ef", 50, {"ab cd ", "ef"}},
    EditWrapCase{"ab cde f", 50, {"ab ", "cde f"}},
    EditWrapCase{"abcde fg", 50, {"abcde ", "fg"}},            // the blank at the margin hangs
    EditWrapCase{"abc      de", 50, {"abc      ", "de"}},       // all blanks at a break hang
    EditWrapCase{"abcdefghijkl", 50, {"abcde", "fghij", "kl"}}, // an over-long word is split
    EditWrapCase{"ab abcdefgh", 50, {"ab ", "abcde", "fgh"}},
    EditWrapCase{"ab\r\ncd", 50, {"ab", "cd"}},
    EditWrapCase{"ab\r\n", 50, {"ab", ""}},
    EditWrapCase{"\r\n\r\n", 50, {"", "", ""}},
    EditWrapCase{"ab\ncd", 50, {"ab\ncd"}},                    // a lone LF is no break
    EditWrapCase{"abc   ", 50, {"abc   "}},                    // trailing blanks never wrap
    EditWrapCase{"abcdefgh ij", 0, {"abcdefgh ij"}}));         // no width: no soft breaks

TEST(EditWrapLines, StartsCountCrLfAsTwoCharacters)
{
    const std::vector<AfxEditLine> lines = AfxBreakEditLines("ab\r\ncd efghij", 50, TenPerChar);
    ASSERT_EQ(lines.size(), 4u);  // "ab", "cd ", "efghi", "j"
    EXPECT_EQ(lines[1].nStart, 4);
    EXPECT_EQ(lines[1].nLength, 3);
    EXPECT_EQ(lines[2].nStart, 7);
}

} // namespace

bool operator==(const AfxEditLine& a, const AfxEditLine& b)
{
    return a.nStart == b.nStart && a.nLength == b.nLength;
}

// Breaking only the hard lines a replacement touched gives the lines of the whole new text, for
// replacements anywhere: across line ends, making or splitting a CR LF, at the start and the end.
TEST(EditWrapLines, ARebreakAfterAReplacementGivesTheLinesOfTheWholeText)
{
    std::mt19937 random(46);
    const char kAlphabet[] = {'a', 'b', ' ', '\r', '\n'};
    auto piece = [&](int nMax) {
        std::string s(size_t(std::uniform_int_distribution<int>(0, nMax)(random)), ' ');
        for (char& c : s)
            c = kAlphabet[std::uniform_int_distribution<int>(0, 4)(random)];
        return s;
    };
    for (int nRound = 0; nRound < 300; ++nRound) {
        std::string text = piece(60);
        std::vector<AfxEditLine> lines = AfxBreakEditLines(text, 50, TenPerChar);
        for (int nEdit = 0; nEdit < 10; ++nEdit) {
            const int nStart = std::uniform_int_distribution<int>(0, int(text.size()))(random);
            const int nRemoved = std::uniform_int_distribution<int>(0, int(text.size()) - nStart)(random);
            const std::string inserted = piece(12);
            const std::string before = text;
            text.replace(size_t(nStart), size_t(nRemoved), inserted);
            AfxApplyLinesChange(lines, AfxBreakChangedLines(lines, text, nStart, nRemoved, int(inserted.size()), 50, TenPerChar));
            ASSERT_EQ(lines, AfxBreakEditLines(text, 50, TenPerChar))
                << "\"" << before << "\" with [" << nStart << ", +" << nRemoved << ") as \"" << inserted << "\"";
        }
    }
}
