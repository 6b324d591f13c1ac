// The invoice counters' files read as numbers an invoice can have, anything else as no number.
#include "settings/InvoiceCounter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace zentavo;

namespace {

// The file both reads use; each row writes it again unless its content is empty.
constexpr const char* kCounterPath = "C:\\Rechnungsnummer1.dat";

// Rows that give only content and value expect StoredCounter::Number.
struct CounterCase {
    std::optional<std::string> content;   // nothing: no file
    long nAfter;                          // starting from 41
    // The answer expected from both overloads.
    StoredCounter stored = StoredCounter::Number;
};

class InvoiceCounter : public ::testing::TestWithParam<CounterCase> {};

TEST_P(InvoiceCounter, TakesOnlyNumbersFromZeroToTheHighest)
{
    // With no content the file is not written, and the row expects Missing.
    if (GetParam().content) {
        CFile file(kCounterPath, CFile::modeCreate | CFile::modeWrite);
        file.Write(GetParam().content->data(), UINT(GetParam().content->size()));
        file.Close();
    }
    // The int overload: on any answer other than a number, the 41 must stay.
    int nNumber = 41;
    EXPECT_EQ(ReadInvoiceCounter(kCounterPath, nNumber), GetParam().stored);
    EXPECT_EQ(nNumber, GetParam().nAfter);
    // The long overload must give the same answer and the same value.
    long nBase = 41;
    EXPECT_EQ(ReadInvoiceCounter(kCounterPath, nBase), GetParam().stored);
    EXPECT_EQ(nBase, GetParam().nAfter);
}

constexpr StoredCounter kMissing = StoredCounter::Missing;
constexpr StoredCounter kDamaged = StoredCounter::Damaged;

// The accepted values run from 0 up to 2147483646; 2147483647 and every negative value, including
// "-0", are damaged. Leading blanks, a plus sign, marks, a line ending and text after the number
// are all taken, while a second line, NUL bytes or no digits make the file damaged.
INSTANTIATE_TEST_SUITE_P(Table, InvoiceCounter, ::testing::Values(
    CounterCase{std::nullopt, 41, kMissing},
    CounterCase{"", 41, kDamaged},
    CounterCase{"0", 0},
    CounterCase{"7", 7},
    CounterCase{"7\r\n", 7},
    CounterCase{" 12 Rechnungen", 12},
    CounterCase{"\xEF\xBB\xBF" "41", 41},
    CounterCase{"\xEF\xBB\xBF\xEF\xBB\xBF" "41", 41},
    CounterCase{"+12", 12},
    CounterCase{" \t+12\r\n", 12},
    CounterCase{"2147483646", 2147483646},
    CounterCase{"2147483647", 41, kDamaged},
    CounterCase{"99999999999", 41, kDamaged},
    CounterCase{"99999999999999999999", 41, kDamaged},
    CounterCase{"99999999999999999999999", 41, kDamaged},
    CounterCase{"-1", 41, kDamaged},
    CounterCase{"-5", 41, kDamaged},
    CounterCase{"-2147483648", 41, kDamaged},
    CounterCase{"-0", 41, kDamaged},
    CounterCase{" -0", 41, kDamaged},
    CounterCase{"-00 Rechnungen", 41, kDamaged},
    CounterCase{"\xEF\xBB\xBF" "-0", 41, kDamaged},
    CounterCase{"+-5", 41, kDamaged},
    CounterCase{std::string("4\0\0\0", 4), 41, kDamaged},
    CounterCase{"4\r\n5\r\n", 41, kDamaged},
    CounterCase{"zwölf", 41, kDamaged}));

}  // namespace
