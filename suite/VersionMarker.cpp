/*
 * Finds the version marker in a page and reads its number back.
 */
#include "suite/VersionMarker.h"

BOOL FindVersionMarker(const CString& strPageText, CString& rMarker)
{
    for (int n = 1; n <= 500; ++n) {
        rMarker.Format("XXX%dXXX", n);
        if (strPageText.Find(rMarker) >= 0)
            return TRUE;
    }
    return FALSE;
}

int VersionMarkerNumber(const CString& strMarker)
{
    const int nLength = strMarker.GetLength();
    // A marker needs at least one digit between the XXX pairs; more than six digits give 0,
    // keeping atoi in range.
    if (nLength < 7 || strMarker.Left(3) != "XXX" || strMarker.Right(3) != "XXX")
        return 0;
    const CString strNumber = strMarker.Mid(3, nLength - 6);
    if (strNumber.SpanIncluding("0123456789") != strNumber || strNumber.GetLength() > 6)
        return 0;
    return atoi(strNumber);
}
