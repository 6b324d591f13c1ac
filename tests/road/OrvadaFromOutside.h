// The customer database program as the road's user meets it: a customer put into its database
// before it starts, and, once its window is there, that customer's record handed over with the
// form's own buttons, pressed from this process.
#pragma once

#include "customerdb/CustomerTable.h"

#include <string>
#include <vector>

// Adds the customer after the rows there are, numbered nNumber; FALSE when the table refused it.
BOOL AddCustomer(LONG lNumber, const orvada::CCustomerTexts& texts);
// Every row of the customer database file at that path, number and texts, in the table's order.
std::vector<std::string> CustomerRows(const std::string& strPath);
// Presses "next record" and then "hand the address over" in the program's window.
BOOL HandOverNextRecord(HWND hOrvadaWindow);
