// The version marker "XXX<n>XXX" (n from 1 to 500) on the maker's update page and in Version.dat.
#pragma once

#include "platform/afx.h"

// The marker of the smallest n that occurs in the page text, exact and case-sensitive. When none
// does, rMarker is XXX500XXX and the result FALSE.
BOOL FindVersionMarker(const CString& strPageText, CString& rMarker);

// The n of a version marker "XXX<n>XXX"; 0 for any other text.
int VersionMarkerNumber(const CString& strMarker);
