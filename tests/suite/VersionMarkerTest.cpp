// The version marker found on the update page and read back as the number it carries.
#include "suite/VersionMarker.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// One row: the page searched, the expected result, and what strMarker must hold afterwards.
struct MarkerCase {
    const char* pszPage;
    BOOL bFound;
    const char* pszMarker;
};

class VersionMarkerSearch : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(VersionMarkerSearch, FindsTheSmallestWholeMarker)
{
    CString strMarker;
    EXPECT_EQ(FindVersionMarker(GetParam().pszPage, strMarker), GetParam().bFound);
    // The failing rows expect XXX500XXX, so a miss writes that value into the output instead of
    // leaving it empty.
    EXPECT_EQ(strMarker, CString(GetParam().pszMarker));
}

INSTANTIATE_TEST_SUITE_P(Table, VersionMarkerSearch, ::testing::Values(
    MarkerCase{"XXX12XXX", TRUE, "XXX12XXX"},
    MarkerCase{"xxx5xxx", FALSE, "XXX500XXX"},
    MarkerCase{"XXX 5XXX", FALSE, "XXX500XXX"},
    MarkerCase{"", FALSE, "XXX500XXX"}));

TEST(VersionMarker, NumberOnlyOfAWholeMarker)
{
    // Only exactly three X, digits and three X give their number: an extra X, a sign, a space or
    // no digits all give 0.
    const std::pair<const char*, int> cases[] = {
        {"XXX1XXX", 1}, {"XXX12XXX", 12}, {"XXX500XXX", 500}, {"XXXXXX", 0}, {"XXX-1XXX", 0},
        {"XXX1XXXX", 0}, {"Version 1", 0}, {"", 0}, {"XXX 1XXX", 0},
    };
    for (const auto& [pszMarker, nNumber] : cases)
        EXPECT_EQ(VersionMarkerNumber(pszMarker), nNumber) << pszMarker;
}

} // namespace
