// The end of a print job: the printed marks, and the archive record of a printed new invoice with
// its entry in the open-invoice list.
#include "shell/VaroView.h"

#include "records/InvoiceArchiveRecord.h"
#include "records/InvoiceArchiveSave.h"
#include "suite/FileErrorText.h"

#include <algorithm>
#include <vector>

namespace zentavo {

namespace {

const char kArchiveCaption[] = "Rechnung speichern...";

// An invoice number has one record, whatever the day it was printed on: the record the number has
// under today's date, else the one this run wrote last, else any it has under another date; none
// when rStored is empty. FALSE when the archive cannot be listed.
BOOL StoredArchiveNameOfNumber(const CString& strTodaysName, CString& rStored)
{
    std::vector<CString> names;
    rStored.Empty();
    if (!InvoiceArchiveNamesOfNumber(g_strBasePath, g_nInvoiceNumber, names))
        return FALSE;
    if (names.empty())
        return TRUE;
    rStored = names.front();
    for (const CString& strName : names) {
        if (InvoiceArchiveRecordPath(g_strBasePath, strName) == g_strLastArchiveFilePath)
            rStored = strName;
    }
    if (std::find(names.begin(), names.end(), strTodaysName) != names.end())
        rStored = strTodaysName;
    return TRUE;
}

void ReportInvoiceNotStored(CWnd* pView, const CString& strReason)
{
    CString strMessage;
    strMessage.Format("Die gedruckte Rechnung konnte nicht gespeichert werden.\n"
                      "\n"
                      "%s\n"
                      "\n"
                      "Sie wird nicht in >>Rechnungen - Verwalten<< eingetragen.",
                      static_cast<LPCTSTR>(strReason));
    pView->MessageBox(strMessage, kArchiveCaption, MB_ICONWARNING | MB_OK);
}

}  // namespace

void CVaroView::OnEndPrinting(CDC*, CPrintInfo* pInfo)
{
    // The framework ends a job that could not start or was cancelled here too. Such a job printed
    // nothing the customer holds: the number stays drawn and nothing is archived.
    if (pInfo->m_nJobOutcome != AFX_PRINT_JOB_COMPLETED)
        return;
    if (g_nFormMode >= 2 && g_nFormMode <= 5)
        ClearReminderDialog();
    g_strPrintFinished = "OK";
    g_bPrintedInvoiceNotStored = 0;
    g_strNumberDrawnUnprinted = "Nein";
    if (g_nFormMode == 0 || g_nFormMode == 1)
        g_strInvoicePrinted = "OK";
    if (g_nFormMode == 1)
        g_strNewInvoiceAllowed = "Ja";
    if (g_nFormMode >= 2 && g_nFormMode <= 5)
        g_strReminderPrinted = "OK";
    if (g_nFormMode == 1 && g_strSaveInvoices == "Ein" && g_bNewInvoiceCreated == 1)
        ArchiveInvoice();
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::ArchiveInvoice()
{
    // Each box below paints the view behind it in its own loop: until the record is written, the
    // guide must not show the invoice stored.
    g_bPrintedInvoiceNotStored = 1;
    const CString strTodaysName = InvoiceArchiveName(g_strInvoiceDate, g_nInvoiceNumber);
    CString strStoredName;
    if (!StoredArchiveNameOfNumber(strTodaysName, strStoredName)) {
        // Whether the number has a record already is unknown: a second one is not risked.
        ReportInvoiceNotStored(this, FileErrorText(CFileException(CFileException::accessDenied, -1,
                                                                  SuiteFolderPath(g_strBasePath, SuiteFolder::Archive))));
        return;
    }
    g_strArchiveItemName = strStoredName.IsEmpty() ? strTodaysName : strStoredName;
    g_strArchiveFilePath = InvoiceArchiveRecordPath(g_strBasePath, g_strArchiveItemName);
    // The record of another date that a confirmed replace removes.
    CString strReplacedName;
    if (g_strArchiveFilePath == g_strLastArchiveFilePath) {
        // A reprint is the invoice as it was issued: its record keeps its date of issue.
        long nStoredNumber = 0;
        ReadInvoiceArchiveName(g_strArchiveItemName, g_strInvoiceDate, nStoredNumber);
        MessageBox("HINWEIS:                                      \n"
                   "Es wurde mit der dieser Rechnungsnummer       \n"
                   "bereits eine Rechnung gedruckt.               \n"
                   "                                              \n"
                   "Falls Sie Änderungen an der Rechnung getätigt \n"
                   "haben, werden die Änderungen in               \n"
                   ">>Rechnung - Verwalten<< unter der gleichen   \n"
                   "Rechnungsnummer aktualisiert.                 \n",
                   "Rechnung drucken...", MB_ICONINFORMATION | MB_OK);
    } else if (!strStoredName.IsEmpty()) {
        // A record this run did not write belongs to an invoice printed before under the number
        // (the counter was set back), perhaps already sent: it goes only when the user says so,
        // and a reflex Enter keeps it. Under another date the question names that date.
        CString strStoredUnder = "Unter diesem Datum und dieser Rechnungsnummer ist bereits\n"
                                 "eine Rechnung gespeichert:\n";
        if (strStoredName != strTodaysName)
            strStoredUnder.Format("Unter dieser Rechnungsnummer ist bereits eine Rechnung\n"
                                  "vom %s gespeichert:\n",
                                  static_cast<LPCTSTR>(strStoredName.Mid(6, 10)));
        CString strQuestion;
        strQuestion.Format("%s"
                           "\n"
                           "%s\n"
                           "\n"
                           "Soll die gespeicherte Rechnung durch die soeben gedruckte\n"
                           "Rechnung ersetzt werden?\n"
                           "\n"
                           "Bei < Nein > bleibt die gespeicherte Rechnung unverändert.",
                           static_cast<LPCTSTR>(strStoredUnder), static_cast<LPCTSTR>(g_strArchiveItemName));
        if (MessageBox(strQuestion, kArchiveCaption, MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2) != IDYES)
            return;
        // The new invoice is stored under its own date, in place of the old one.
        if (strStoredName != strTodaysName) {
            strReplacedName = strStoredName;
            g_strArchiveItemName = strTodaysName;
            g_strArchiveFilePath = InvoiceArchiveRecordPath(g_strBasePath, g_strArchiveItemName);
        }
    }

    FileChangeFailure failure;
    if (SaveListedArchiveRecord(g_strBasePath, g_strArchiveItemName, ArchiveRecordOfInvoice(), failure,
                                strReplacedName)) {
        g_bPrintedInvoiceNotStored = 0;
        g_strLastArchiveFilePath = g_strArchiveFilePath;
        return;
    }
    if (failure.bRestored) {
        ReportInvoiceNotStored(this, failure.strReason);
    } else {
        // The record stands; the next start adds its line.
        g_bPrintedInvoiceNotStored = 0;
        CString strMessage;
        strMessage.Format("Die gedruckte Rechnung wurde gespeichert, konnte aber nicht\n"
                          "in die Liste \"Offene Rechnungen\" eingetragen werden.\n"
                          "\n"
                          "%s",
                          static_cast<LPCTSTR>(failure.strReason));
        g_strLastArchiveFilePath = g_strArchiveFilePath;
        MessageBox(strMessage, kArchiveCaption, MB_ICONWARNING | MB_OK);
    }
}

InvoiceArchiveRecord CVaroView::ArchiveRecordOfInvoice() const
{
    InvoiceArchiveRecord record;
    record.strCustomerName = m_form.m_strCustomerName;
    record.strCustomerStreet = m_form.m_strCustomerStreet;
    record.strCustomerTown = m_form.m_strCustomerTown;
    record.strInvoiceDate = g_strInvoiceDate;
    record.strInvoiceNumberLine = g_strInvoiceNumberLine;
    record.strTaxLine = g_strTaxLine;
    record.strLayoutTaxIdOption = ArchiveOptionText(m_dlgLayout.m_nTaxIdOption);
    record.strTaxIdOption = ArchiveOptionText(g_nTaxIdOption);
    record.strShowDeliveryDate = g_strShowDeliveryDate;
    record.strShowNoDeduction = g_strShowNoDeduction;
    record.strShowThanks = g_strShowThanks;
    record.strShowTransferNote = g_strShowTransferNote;
    for (int i = 0; i < InvoiceForm::kLineSlots; ++i) {
        record.strDescLine1[i] = m_form.m_strDescLine1[i];
        record.strDescLine2[i] = m_form.m_strDescLine2[i];
        record.strQtyUnit[i] = m_form.m_strQtyUnit[i];
        record.strUnitPrice[i] = m_form.m_strUnitPrice[i];
        record.strLinePrice[i] = m_form.m_strLinePrice[i];
    }
    record.strNetTotal = g_strNetTotal;
    record.strVatAmount = g_strVatAmount;
    record.strGrossTotal = g_strGrossTotal;
    record.strVatRate = ArchiveVatRateText(g_dVatRate);
    record.strTaxIdOption2 = ArchiveOptionText(g_nTaxIdOption);
    return record;
}

}  // namespace zentavo
