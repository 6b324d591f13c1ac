// The update check's files in the data folder: Update-Suche.dat counts the program's starts,
// Version.dat (installed, written by no program) holds the marker of the installed version, and
// VersionInternet.dat the marker last found on the maker's page (nobody reads it back).
#pragma once

#include "platform/afx.h"

namespace zentavo {

// One more start: the count runs 1, 2, ..., 9, 0, 1, ...; a count above 10 stays as it is. A missing
// file, or one holding no number, counts on from rCount. A count that cannot be stored is not reported.
void CountUpdateSearch(const CString& strBasePath, int& rCount);
// The installed version's marker. A missing file is the framework's file exception (CFileException*).
void ReadInstalledVersion(const CString& strBasePath, CString& rMarker);
// A failed write is not reported.
void WriteFoundVersion(const CString& strBasePath, const CString& strMarker);

}  // namespace zentavo
