// The two files through which Orvada talks to Zentavo, in the data folder below the base path:
// Name.dat (the address handed over) and SicherungOKDatenbank.dat (the database's state).
#pragma once

#include "platform/afx.h"

// The placeholder row's surname: a row that stands for no customer.
extern const char kPlaceholderLastName[];
// Database states as SicherungOKDatenbank.dat holds them.
extern const char kDatabaseStateOK[];
extern const char kDatabaseStateBroken[];

CString HandOverFilePath(const CString& strBasePath);
CString DatabaseStateFilePath(const CString& strBasePath);

// Writes the four address lines, each ended by CR LF, and closes the file; a line break inside a
// field becomes a blank, so the file keeps its four lines. FALSE, with the reason in strError, when
// the file could not be written whole.
BOOL WriteHandOverFile(const CString& strBasePath, const CString& strLastName, const CString& strFirstName,
                       const CString& strStreet, const CString& strTown, CString& strError);
// Writes the state without a line end; a failure leaves the file as it was, silently.
void WriteDatabaseState(const CString& strBasePath, const CString& strState);
