// SicherungOKDatenbank.dat, the customer database's state as its program last found it: empty
// while the database is sound, "NO" once it failed; the invoice program backs up the data folder
// at its exit only while the state is empty. The text stands without a line end.
#pragma once

#include "platform/afx.h"

extern const char kDatabaseStateOK[];
extern const char kDatabaseStateBroken[];

// Replaces the state; a failure leaves the file as it was, silently.
void WriteDatabaseState(const CString& strBasePath, const CString& strState);
// The file's first line without its end. The installation brings the file: a missing one, or one
// that cannot be read whole, is the framework's file exception (CFileException*).
CString ReadDatabaseState(const CString& strBasePath);
