#include "money/AmountEditing.h"

#include <algorithm>

namespace zentavo {

namespace {

// Where a change of an edit's text put characters in, and how many: between what the old and the
// new text share at their start and at their end. More than one at once is a paste.
struct TextChange {
    int nStart;
    int nInserted;
};

TextChange ChangeBetween(const CString& strBefore, const CString& strAfter)
{
    const int nShorter = std::min(strBefore.GetLength(), strAfter.GetLength());
    int nStart = 0;
    while (nStart < nShorter && strBefore[nStart] == strAfter[nStart])
        ++nStart;
    int nShared = 0;
    while (nShared < nShorter - nStart &&
           strBefore[strBefore.GetLength() - 1 - nShared] == strAfter[strAfter.GetLength() - 1 - nShared])
        ++nShared;
    return {nStart, strAfter.GetLength() - nStart - nShared};
}

}  // namespace

CString AmountWithoutPoints(const CString& strBefore, const CString& strAfter, int& rnCaret)
{
    const TextChange change = ChangeBetween(strBefore, strAfter);
    if (change.nInserted > 1 && strAfter.Find(',') != -1) {
        rnCaret = change.nStart;
        return strBefore;
    }
    CString strField = strAfter;
    rnCaret -= strField.Left(rnCaret).Remove('.');
    strField.Remove('.');
    return strField;
}

}  // namespace zentavo
