/*
 * Closes the document's customer table when the document is destroyed.
 */
#include "customerdb/OrvadaDoc.h"

namespace orvada {

IMPLEMENT_DYNCREATE(COrvadaDoc, CDocument)

COrvadaDoc::~COrvadaDoc()
{
    // This also covers exits that do not pass through the view's CloseAndQuit.
    m_customerTable.CloseCustomerDatabase();
}

}  // namespace orvada
