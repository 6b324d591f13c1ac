/*
 * Finds the version marker by joining the update page's lines and testing each numbered
 * "XXX<n>XXX" candidate in turn.
 */
#include "shell/VersionMarker.h"

void JoinPageLines(CStdioFile* pFile, CString& rLine, CString& rText)
{
    while (pFile->ReadString(rLine))
        rText += rLine;
}

BOOL FindVersionMarker(const CString& strPageText, CString& rMarker)
{
    for (int n = 1; n <= 500; ++n) {
        rMarker.Format("XXX%dXXX", n);
        if (strPageText.Find(rMarker) >= 0)
            return TRUE;
    }
    return FALSE;
}
