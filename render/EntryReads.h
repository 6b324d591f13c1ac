// What the invoice forms read of the entry dialog's record of the invoice being written.
#pragma once

#include "platform/afx.h"

namespace zentavo {

struct InvoiceForm;

// The slot's description was split into two print lines.
BOOL HasSecondPrintLine(const InvoiceForm& form, int nSlot);
// One of the dialog's page-2 stores (description, quantity, unit price, unit) is not "".
BOOL EntryPage2InUse(const InvoiceForm& form);

}  // namespace zentavo
