// A new, installed customer database: the table and its placeholder row.
#pragma once

#include "platform/afx.h"

namespace orvada {

// The placeholder row's surname: a row that stands for no customer.
extern const char kPlaceholderLastName[];

// Creates the database file (the folder must exist; an existing file is a failure) with the
// customer table and one row, number 1, whose surname is the placeholder.
HRESULT CreateCustomerDatabase(const char* pszPath);

}  // namespace orvada
