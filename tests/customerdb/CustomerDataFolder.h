// Orvada's data folder under the test's drive root, with a customer database laid out by the
// layer's own function and filled behind the program's back, in UTF-8 as any other tool does.
// The test's texts are the program's Windows-1252, converted on the way in and out.
#pragma once

#include "platform/afx.h"

#include <optional>
#include <string>
#include <vector>

// A row as the test writes it: a missing text is NULL.
struct CustomerRow {
    LONG lNumber;
    std::optional<std::string> name, firstName, street, town, phone, fax, email;
};

class CustomerDataFolder {
public:
    static const char kBasePath[];
    // Makes C:\Users\Public\QUENTARO\Zentavo\Data.
    CustomerDataFolder();

    // Orvada.mdb with the table and these rows.
    void CreateDatabase(const std::vector<CustomerRow>& rows = {});
    void Execute(const std::string& sql) const;
    // The table's rows in key order, read straight from the file; NULL reads as "<NULL>".
    std::vector<std::vector<std::string>> ReadRows() const;

    // The bytes of a file in the data folder; nullopt when it does not exist.
    std::optional<std::string> ReadFile(const char* pszName) const;
    void WriteFile(const char* pszName, const std::string& bytes) const;
    std::string NativePath(const char* pszName) const;
};

// A customer with every field filled, numbered n.
CustomerRow FullCustomer(LONG lNumber);
