// The values the form blocks re-read or rebuild on every paint, from the data folder's files.
#pragma once

#include "platform/afx.h"

namespace zentavo {

struct InvoiceForm;

// RechnungenSpeichernJaNein.dat into g_strSaveInvoices, emptied first; a file that cannot be
// opened throws its file exception out of the paint.
void ReadSaveInvoicesForPaint();
// Rechnungsnummer1.dat into g_nInvoiceNumber; a missing or empty file keeps the number.
void ReadInvoiceNumberForPaint();
// Steuernummer.dat into g_strTaxNumber, created holding it when missing.
void ReadTaxNumberForPaint();
// Tax number, VAT id and tax option from their files; the option goes into the layout dialog,
// and the tax line is rebuilt from it.
void RefreshTaxSettings(InvoiceForm& form);

}  // namespace zentavo
