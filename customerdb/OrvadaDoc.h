// The document: it owns the customer table for the program's life.
#pragma once

#include "customerdb/CustomerTable.h"

namespace orvada {

class COrvadaDoc : public CDocument {
    DECLARE_DYNCREATE(COrvadaDoc)
public:
    ~COrvadaDoc() override;

    CCustomerTable m_customerTable;

protected:
    COrvadaDoc() = default;
};

}  // namespace orvada
