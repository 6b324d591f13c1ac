// The version marker "XXX<n>XXX" (n from 1 to 500) on the maker's update page and in Version.dat.
#pragma once

#include "platform/afx.h"

// Every line of the page added to rText without separator; rLine keeps the last line read. The
// page's exceptions pass, and what was added before stays.
void JoinPageLines(CStdioFile* pFile, CString& rLine, CString& rText);
// The marker of the smallest n that occurs in the page text, exact and case-sensitive. When none
// does, rMarker is XXX500XXX and the result FALSE.
BOOL FindVersionMarker(const CString& strPageText, CString& rMarker);
