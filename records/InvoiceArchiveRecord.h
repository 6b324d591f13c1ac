// InvoiceArchiveRecord: the record of one printed invoice in the archive folder
// Data\RechnungenVerwalten, named by its InvoiceArchiveName and ".dat". A text file of exactly 137
// lines, each ended by CR LF (the last one too), each the text of one value of the invoice as the
// form showed it; an empty value is an empty line. Layout, logo, letterhead and copies are not in it.
#pragma once

#include "platform/afx.h"

#include <vector>

namespace zentavo {

constexpr int kArchiveLineSlots = 24;
constexpr int kArchiveRecordLines = 137;

// The lines in file order. Line slot i is row i % 12 + 1 of page i / 12 + 1.
struct InvoiceArchiveRecord {
    CString strCustomerName;                    // 1: first name and name
    CString strCustomerStreet;                  // 2
    CString strCustomerTown;                    // 3: postcode and town
    CString strInvoiceDate;                     // 4: dd.mm.yyyy
    CString strInvoiceNumberLine;               // 5: "Rechnungsnummer: " and the number
    CString strTaxLine;                         // 6: tax number or VAT id line, or empty
    CString strLayoutTaxIdOption;               // 7: the layout dialog's tax-id choice, "%d"
    CString strTaxIdOption;                     // 8: the form's tax-id choice, "%d"
    CString strShowDeliveryDate;                // 9 to 12: "Ein" or "Aus"
    CString strShowNoDeduction;
    CString strShowThanks;
    CString strShowTransferNote;
    CString strDescLine1[kArchiveLineSlots];    // 13 + 2i
    CString strDescLine2[kArchiveLineSlots];    // 14 + 2i
    CString strQtyUnit[kArchiveLineSlots];      // 61 + i: "%s %s" of quantity and unit
    CString strUnitPrice[kArchiveLineSlots];    // 85 + i: as shown, decimal comma and " €"
    CString strLinePrice[kArchiveLineSlots];    // 109 + i
    CString strNetTotal;                        // 133 to 135: as shown
    CString strVatAmount;
    CString strGrossTotal;
    CString strVatRate;                         // 136: ArchiveVatRateText
    CString strTaxIdOption2;                    // 137: the form's tax-id choice again
};

// "Datum %s  -  Rechnungsnummer %d": the entry of the invoice lists and the record's file name
// without ".dat".
CString InvoiceArchiveName(const CString& strInvoiceDate, int nInvoiceNumber);
// The date and number of a text in that form, the date as dd.mm.yyyy and the number as decimal
// digits alone; FALSE, with both as they were, for any other text.
BOOL ReadInvoiceArchiveName(const CString& strName, CString& rInvoiceDate, long& rInvoiceNumber);
// The length of the longest InvoiceArchiveName: a dd.mm.yyyy date and the longest number.
int LongestInvoiceArchiveName();
// <base>\QUENTARO\Zentavo\Data\RechnungenVerwalten\<name>.dat
CString InvoiceArchiveRecordPath(const CString& strBasePath, const CString& strName);
// The name of a record path as that gives it; "" for any other path.
CString InvoiceArchiveNameOfRecordPath(const CString& strBasePath, const CString& strPath);
// The names of the records of the invoice number under any date, as the folder lists them. FALSE
// when the archive cannot be listed: which records the number has is unknown.
BOOL InvoiceArchiveNamesOfNumber(const CString& strBasePath, int nInvoiceNumber, std::vector<CString>& rNames);
// A tax-id choice as its line holds it.
CString ArchiveOptionText(int nOption);
// The VAT rate as a stream writes a double: at most 6 significant digits, a point, no trailing
// zeros (19, 7.5, 16.25).
CString ArchiveVatRateText(double dRate);

// Whether a record file stands at the path (a folder of its name is none).
BOOL InvoiceArchiveRecordExists(LPCTSTR pszPath);
// Writes the 137 lines; a record that stood there stays whole until the new one is. FALSE, with
// the framework's reason in strError, when it could not be written whole.
BOOL WriteInvoiceArchiveRecord(LPCTSTR pszPath, const InvoiceArchiveRecord& record, CString& strError);
// The bytes of the record's file, as that write leaves them.
CString InvoiceArchiveRecordBytes(const InvoiceArchiveRecord& record);
// The first 137 lines; lines missing at the end leave their values empty. FALSE when the file
// cannot be opened.
BOOL ReadInvoiceArchiveRecord(LPCTSTR pszPath, InvoiceArchiveRecord& rRecord);

}  // namespace zentavo
