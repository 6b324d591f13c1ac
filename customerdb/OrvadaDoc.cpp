#include "customerdb/OrvadaDoc.h"

IMPLEMENT_DYNCREATE(COrvadaDoc, CDocument)

COrvadaDoc::~COrvadaDoc()
{
    m_customerTable.CloseCustomerDatabase();
}
