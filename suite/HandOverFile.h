// Name.dat, the address the customer database program hands to the invoice program: four lines
// (surname, first name, street, town), each ended by CR LF, in the data folder below the base path.
// Vorname.dat, Strasse.dat and Ort.dat beside it are only ever emptied with it.
#pragma once

#include "platform/afx.h"

// Writes the four address lines and closes the file; a line break inside a field becomes a blank,
// so the file keeps its four lines. FALSE, with the reason in strError, when the file could not be
// written whole.
BOOL WriteHandOverFile(const CString& strBasePath, const CString& strLastName, const CString& strFirstName,
                       const CString& strStreet, const CString& strTown, CString& strError);
// The four lines; a line the file lacks is empty. FALSE, with the fields as they were, when the
// file cannot be opened or read whole, or is empty: no address was handed over.
BOOL ReadHandOverFile(const CString& strBasePath, CString& rLastName, CString& rFirstName, CString& rStreet,
                      CString& rTown);
// Empties Name.dat and the three files beside it; a file that cannot be opened is skipped.
void EmptyHandOverFiles(const CString& strBasePath);
