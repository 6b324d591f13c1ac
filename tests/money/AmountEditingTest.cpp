// The editing rule of the amount fields: a typed point goes, a paste with a comma is not taken.
#include "money/AmountEditing.h"

#include <gtest/gtest.h>

using namespace zentavo;

namespace {

struct EditCase {
    const char* pszBefore;
    const char* pszAfter;   // the field once the change is in
    int nCaretAfter;        // where the change left the caret
    const char* pszField;
    int nCaret;
};

class AmountEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(AmountEditing, KeepsTheCommaAsTheOnlyDecimalSign)
{
    const EditCase& c = GetParam();
    int nCaret = c.nCaretAfter;
    EXPECT_EQ(AmountWithoutPoints(c.pszBefore, c.pszAfter, nCaret), CString(c.pszField));
    EXPECT_EQ(nCaret, c.nCaret);
}

INSTANTIATE_TEST_SUITE_P(Table, AmountEditing, ::testing::Values(
    EditCase{"12", "12.", 3, "12", 2},
    EditCase{"1234", "1.234", 2, "1234", 1},
    EditCase{"", "1.2.3", 5, "123", 3},
    EditCase{"", "12,345.67", 9, "", 0},
    EditCase{"5", "512,345.67", 10, "5", 1},
    EditCase{"5", "12,345.675", 9, "5", 0},
    EditCase{"", "1.234,56", 8, "", 0},
    EditCase{"4,5", "4,5.", 4, "4,5", 3}));

}  // namespace
