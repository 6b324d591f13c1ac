// ProductListFile: one of the five product lists in the data folder. Four lines per row, from the
// top row down (text, unit, price text, short note), each ended by CR LF, nothing else; an empty
// file is an empty list. A row whose price text is empty continues the product in the row above.
#pragma once

#include "platform/afx.h"
#include "suite/SuiteFiles.h"

#include <vector>

namespace zentavo {

struct ProductRow {
    CString strText;    // the product's text, or the second line of the product above
    CString strUnit;
    CString strPrice;   // as the list shows it, "12,50 € "; empty on a continuation row
    CString strNote;

    BOOL IsContinuation() const { return strPrice.IsEmpty(); }
    bool operator==(const ProductRow&) const = default;
};

constexpr int kProductLists = 5;

// The files of lists 1 to 5, and their button captions.
SuiteFile ProductListFile(int nList);
SuiteFile ProductListCaptionFile(int nList);

// The rows of the file: four lines a row until a row's first line is missing; the lines missing at
// the end of the last row read as "". FALSE when the file cannot be opened.
BOOL ReadProductList(LPCTSTR pszPath, std::vector<ProductRow>& rRows);
// The number (from 1) of the first line of the file, as the rows give it back, that holds a NUL
// byte; 0 when none does. A list control ends its text at a NUL.
size_t FirstProductLineWithNul(const std::vector<ProductRow>& rows);
// Creates or replaces the file with the rows; the old file stays whole until the new one is.
// FALSE, with the framework's reason in strError, when it could not be written whole.
BOOL WriteProductList(LPCTSTR pszPath, const std::vector<ProductRow>& rows, CString& strError);

// The typed price as the list shows it, "12,50" as "12,50 € ", and the typed price back from it.
CString ListPriceOfTyped(const CString& strTyped);
CString TypedPriceOfList(const CString& strListPrice);

}  // namespace zentavo
