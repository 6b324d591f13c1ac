/*
 * Pins down how the string class handles out-of-range indices, empty input, Windows-1252 letters,
 * embedded NULs and raw buffer access, by comparing each call's result against literal text. The
 * slicing rows run from one table through a small dispatcher. The other tests each build their own
 * strings. The one piece of global state they touch is the string table that LoadString reads, set
 * just before it is used.
 */
#include "platform/afx.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One slicing call: op names the method, a is the count or the start, and b is the count for
// two-argument Mid, ignored otherwise.
struct SliceCase {
    const char* text;
    const char* op;
    int a;
    int b;
    const char* expected;
};

// Any op other than Left, Right or Mid1 falls through to two-argument Mid, which is what the
// table's "Mid2" rows rely on.
CString Slice(const SliceCase& c)
{
    CString s(c.text);
    CString op(c.op);
    if (op == "Left") return s.Left(c.a);
    if (op == "Right") return s.Right(c.a);
    if (op == "Mid1") return s.Mid(c.a);
    return s.Mid(c.a, c.b);
}

class CStringSlice : public ::testing::TestWithParam<SliceCase> {};

TEST_P(CStringSlice, ClampsLikeMfc)
{
    EXPECT_STREQ(Slice(GetParam()), GetParam().expected);
}

// A count past the end clamps to the whole string and a negative count gives empty. A negative Mid
// start is treated as zero, so Mid(-3) on the eight-letter text gives all of it. A start past the
// end, as in Mid(20, 2), gives nothing.
INSTANTIATE_TEST_SUITE_P(Table, CStringSlice, ::testing::Values(
    SliceCase{"Rechnung", "Left", 4, 0, "Rech"},
    SliceCase{"Rechnung", "Left", 20, 0, "Rechnung"},
    SliceCase{"Rechnung", "Left", -1, 0, ""},
    SliceCase{"Rechnung", "Right", 4, 0, "nung"},
    SliceCase{"Rechnung", "Right", 99, 0, "Rechnung"},
    SliceCase{"Rechnung", "Mid1", 3, 0, "hnung"},
    SliceCase{"Rechnung", "Mid1", 8, 0, ""},
    SliceCase{"Rechnung", "Mid1", 12, 0, ""},
    SliceCase{"Rechnung", "Mid1", -3, 0, "Rechnung"},
    SliceCase{"Rechnung", "Mid2", 2, 3, "chn"},
    SliceCase{"Rechnung", "Mid2", 6, 10, "ng"},
    SliceCase{"Rechnung", "Mid2", 2, -1, ""},
    SliceCase{"Rechnung", "Mid2", 20, 2, ""}));

// Find clamps differently from the slices: a start below zero, or at or past the length, gives -1.
TEST(CString, FindOutOfRangeAndWithStart)
{
    CString s("a-b-c");
    EXPECT_EQ(s.Find('-'), 1);
    EXPECT_EQ(s.Find('-', 2), 3);
    EXPECT_EQ(s.Find('-', 5), -1);
    EXPECT_EQ(s.Find('-', -1), -1);
    EXPECT_EQ(s.Find("b-c"), 2);
    EXPECT_EQ(s.Find("x"), -1);
    EXPECT_EQ(s.Find("c", 9), -1);
    EXPECT_EQ(s.ReverseFind('-'), 3);
    EXPECT_EQ(CString("\\Data").ReverseFind('\\'), 0);
}

// Matches are taken left to right without overlap. In aaaa the first aa is replaced and the search
// resumes after it, so there are 2 matches and the result is bb. An empty search text replaces
// nothing and returns 0.
TEST(CString, ReplaceCountsNonOverlappingMatchesLeftToRight)
{
    CString s("aaaa");
    EXPECT_EQ(s.Replace("aa", "b"), 2);
    EXPECT_STREQ(s, "bb");

    CString price("12.50");
    EXPECT_EQ(price.Replace(".", ","), 1);
    EXPECT_STREQ(price, "12,50");

    CString t("abc");
    EXPECT_EQ(t.Replace("", "x"), 0);
    EXPECT_EQ(t.Replace('b', 'B'), 1);
    EXPECT_STREQ(t, "aBc");
    EXPECT_EQ(t.Replace("aBc", ""), 1);
    EXPECT_TRUE(t.IsEmpty());
}

// Trim with no argument removes tab, CR and LF as well as spaces. The string overload of TrimRight
// treats its argument as a set of characters, not as one sequence.
TEST(CString, TrimVariants)
{
    CString a("  \t Wert \r\n");
    a.Trim();
    EXPECT_STREQ(a, "Wert");

    CString b("Zeile\r \n\r\n");
    b.TrimRight("\r \n");
    EXPECT_STREQ(b, "Zeile");

    CString c("xxWertxx");
    c.TrimLeft('x');
    EXPECT_STREQ(c, "Wertxx");
    c.TrimRight('x');
    EXPECT_STREQ(c, "Wert");
}

// Case mapping covers the code page's accented letters. ß is left as it is when upper-cased, so
// lowering again restores the original text. Compare is case-sensitive, CompareNoCase is not.
TEST(CString, CaseOfWindows1252Letters)
{
    CString s("straße äöü àé");
    s.MakeUpper();
    EXPECT_STREQ(s, "STRAßE ÄÖÜ ÀÉ");
    s.MakeLower();
    EXPECT_STREQ(s, "straße äöü àé");
    EXPECT_EQ(CString("Müller").CompareNoCase("MÜLLER"), 0);
    EXPECT_LT(CString("a").CompareNoCase("B"), 0);
    EXPECT_NE(CString("Müller").Compare("MÜLLER"), 0);
}

// A CString passed for %s is taken by its text, so it can be given to Format directly.
// AppendFormat adds to the existing text instead of replacing it.
TEST(CString, FormatTakesCStringArgumentsByTheirText)
{
    CString date("16.12.2026");
    CString name;
    name.Format("Datum %s  -  Rechnungsnummer %d", date, 42);
    EXPECT_STREQ(name, "Datum 16.12.2026  -  Rechnungsnummer 42");

    CString money;
    money.Format("%.2f", 1234.5);
    EXPECT_STREQ(money, "1234.50");
    money.AppendFormat(" %s", " €");
    EXPECT_STREQ(money, "1234.50  €");

    CString empty;
    empty.Format("");
    EXPECT_TRUE(empty.IsEmpty());
}

// Characters are held one byte each in Windows-1252, where the euro sign is the single byte 0x80.
TEST(CString, EuroSignIsOneByte)
{
    CString euro(" €");
    EXPECT_EQ(euro.GetLength(), 2);
    EXPECT_EQ(static_cast<unsigned char>(euro[1]), 0x80);
}

// Appending '\0' grows the length by one, and the stored text keeps a terminator after it.
TEST(CString, EmbeddedNulsCountInTheLength)
{
    CString list("C:\\Data");
    list += '\0';
    EXPECT_EQ(list.GetLength(), 8);
    const char* p = list;
    EXPECT_EQ(p[7], '\0');
    EXPECT_EQ(p[8], '\0'); // double-NUL terminated, as SHFileOperation lists are
}

TEST(CString, InsertDeleteRemove)
{
    CString s("1234");
    s.Insert(1, '.');
    EXPECT_STREQ(s, "1.234");
    s.Insert(99, "!");
    EXPECT_STREQ(s, "1.234!");
    EXPECT_EQ(s.Delete(1), 5);
    EXPECT_STREQ(s, "1234!");
    EXPECT_EQ(s.Delete(3, 99), 3);
    EXPECT_STREQ(s, "123");
    EXPECT_EQ(s.Delete(10, 2), 3);
    CString r("a,b,,c");
    EXPECT_EQ(r.Remove(','), 3);
    EXPECT_STREQ(r, "abc");
}

// GetBuffer hands out writable storage. ReleaseBuffer with no count takes the length from the
// first NUL. With a count it sets that length directly, which here cuts Ku to K.
TEST(CString, BufferAccess)
{
    CString s;
    char* p = s.GetBuffer(10);
    std::strcpy(p, "Kunde");
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 5);
    p = s.GetBuffer(0);
    p[2] = '\0';
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "Ku");
    s.ReleaseBuffer(1);
    EXPECT_STREQ(s, "K");
}

TEST(CString, ConcatenationAndComparison)
{
    CString base("C:\\Users\\Public");
    CString path = base + "\\QUENTARO\\Zentavo\\Data\\" + "Mwst.dat";
    EXPECT_STREQ(path, "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Mwst.dat");
    EXPECT_TRUE(CString("OK") == "OK");
    EXPECT_TRUE("NO" != CString("OK"));
    EXPECT_TRUE(CString("") == "");
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString("abc", 2), "ab");
}

// A read out of range gives NUL, and a write out of range is ignored instead of growing the
// string.
TEST(CString, GetAtOutOfRangeIsNul)
{
    CString s("ab");
    EXPECT_EQ(s.GetAt(5), '\0');
    s.SetAt(5, 'x');
    EXPECT_STREQ(s, "ab");
}

// LoadString looks the id up in the table given to AfxSetStringTable. An id not in it returns
// FALSE and leaves the string empty.
TEST(CString, LoadStringFromTheStringTable)
{
    const AFX_STRING_ENTRY table[] = {{57344, "Zentavo - Rechnung Drucken"}};
    AfxSetStringTable(table, 1);
    CString s;
    EXPECT_TRUE(s.LoadString(57344));
    EXPECT_STREQ(s, "Zentavo - Rechnung Drucken");
    EXPECT_FALSE(s.LoadString(1));
    EXPECT_TRUE(s.IsEmpty());
}

} // namespace
