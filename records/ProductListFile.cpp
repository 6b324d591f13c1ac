/*
 * Converts between product rows and the flat line file, four lines a row, and maps list numbers 1
 * to 5 to their data and caption files. Rows go through LinesOfRows both for writing and for the
 * NUL search, so both see the same line order. The price helpers add and strip the euro sign that
 * the list shows after a price.
 */
#include "records/ProductListFile.h"

#include "suite/FileBytes.h"
#include "suite/LineFile.h"

namespace zentavo {

namespace {

constexpr int kLinesPerRow = 4;

// The lines of the file in order, four a row.
std::vector<CString> LinesOfRows(const std::vector<ProductRow>& rows)
{
    std::vector<CString> lines;
    // Reserves space for all lines up front: three rows take exactly twelve lines.
    lines.reserve(rows.size() * kLinesPerRow);
    for (const ProductRow& row : rows)
        lines.insert(lines.end(), {row.strText, row.strUnit, row.strPrice, row.strNote});
    return lines;
}

}  // namespace

SuiteFile ProductListFile(int nList)
{
    static constexpr SuiteFile kFiles[kProductLists] = {SuiteFile::ProductList1, SuiteFile::ProductList2,
                                                        SuiteFile::ProductList3, SuiteFile::ProductList4,
                                                        SuiteFile::ProductList5};
    // nList counts from 1; a value of 0 or above kProductLists would index outside the table.
    return kFiles[nList - 1];
}

SuiteFile ProductListCaptionFile(int nList)
{
    static constexpr SuiteFile kFiles[kProductLists] = {
        SuiteFile::ProductListCaption1, SuiteFile::ProductListCaption2, SuiteFile::ProductListCaption3,
        SuiteFile::ProductListCaption4, SuiteFile::ProductListCaption5};
    // Takes the same 1-based list number as ProductListFile, and list n's caption sits at the same
    // place as its data file.
    return kFiles[nList - 1];
}

BOOL ReadProductList(LPCTSTR pszPath, std::vector<ProductRow>& rRows)
{
    std::vector<CString> lines;
    if (!ReadLineFile(pszPath, lines))
        return FALSE;
    // Emptied only after a successful read, so a failed read leaves rRows as it was.
    rRows.clear();
    for (size_t nFirst = 0; nFirst < lines.size(); nFirst += kLinesPerRow) {
        auto line = [&](size_t n) { return nFirst + n < lines.size() ? lines[nFirst + n] : CString(); };
        rRows.push_back({line(0), line(1), line(2), line(3)});
    }
    return TRUE;
}

size_t FirstProductLineWithNul(const std::vector<ProductRow>& rows)
{
    return FirstLineWithNul(LinesOfRows(rows));
}

BOOL WriteProductList(LPCTSTR pszPath, const std::vector<ProductRow>& rows, CString& strError)
{
    return WriteLineFile(pszPath, LinesOfRows(rows), strError);
}

CString ListPriceOfTyped(const CString& strTyped)
{
    CString strPrice;
    // "12,50" becomes "12,50", a space, the euro sign and a trailing space.
    strPrice.Format("%s %c ", static_cast<LPCTSTR>(strTyped), kEuroSign);
    return strPrice;
}

CString TypedPriceOfList(const CString& strListPrice)
{
    CString strTyped = strListPrice;
    if (strTyped.Find(kEuroSign) >= 0) {
        // Each euro sign becomes a space and trailing spaces are cut, so "12,50 € " gives back
        // "12,50". A price without a sign is returned unchanged, trailing spaces included.
        strTyped.Replace(kEuroSign, ' ');
        strTyped.TrimRight(' ');
    }
    return strTyped;
}

}  // namespace zentavo
