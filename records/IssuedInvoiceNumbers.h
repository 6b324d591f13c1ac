// The invoice numbers issued so far, as the archive and the invoice lists know them: what a
// damaged counter is set anew from, so that no number is issued twice.
#pragma once

#include "platform/afx.h"

namespace zentavo {

// The highest number that a record's name in the archive folder or an entry of the six lists
// gives (InvoiceArchiveName); 0 when none does. A folder or a list that cannot be read adds none.
long HighestIssuedInvoiceNumber(const CString& strBasePath);

}  // namespace zentavo
