// Orvada.mdb in the drive root's data folder with n customers, written in one transaction (a test's
// row-by-row insert would time the disk, not the program).
#pragma once

#include <string>

void FillCustomerDatabase(int nCustomers);
// The database file's native path.
std::string CustomerDatabasePath();
