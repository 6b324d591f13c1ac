// Invoice numbering: "Neue Rechnung anlegen", the invoice-number dialog and its twin for both counters.
#include "shell/VaroView.h"

#include "records/IssuedInvoiceNumbers.h"
#include "settings/FileChange.h"
#include "settings/InvoiceCounter.h"
#include "settings/SettingFiles.h"
#include "settings/UnsavedInput.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace zentavo {

namespace {

// Writes the number and reads it back; FALSE when the file does not hold it afterwards.
BOOL StoreAndCheckNumber(LPCTSTR pszPath, int nNumber)
{
    // nStored starts one below the number, so a read that leaves it unchanged fails the check. For
    // 101 it starts at 100, and only reading 101 back returns TRUE.
    if (!TryWriteSettingInt(pszPath, nNumber))
        return FALSE;
    long nStored = long(nNumber) - 1;
    ReadSettingLong(pszPath, nStored, MissingFile::Keep);
    return nStored == nNumber;
}

// Writes the counters the user set, as one change; FALSE, after telling the user, when they could
// not be saved.
BOOL SaveCounters(CWnd* pWnd, std::initializer_list<std::pair<SuiteFile, long>> counters)
{
    // All counters go into one CFileChange and are committed by a single SaveUserInput, which
    // shows the given message when the commit fails.
    CFileChange change(g_strBasePath);
    for (const auto& [file, nValue] : counters) {
        CString strValue;
        strValue.Format("%ld", nValue);
        AddSettingString(change, SuiteFilePath(g_strBasePath, file), strValue);
    }
    return SaveUserInput(pWnd, change, "Die Rechnungsnummern konnten nicht gespeichert werden!");
}

const char kNumberCaption[] = "Rechnungsnummer...";

// A damaged counter is set anew: the dialog proposes the number after the highest issued, so that
// a confirmed proposal issues none a second time.
CString ProposalAfterDamageText(const CString& strPath, long nProposed)
{
    CString strConsequence;
    strConsequence.Format("Vorgeschlagen wird die Rechnungsnummer %ld, die nächste nach der\n"
                          "höchsten, die die gespeicherten Rechnungen und die Rechnungslisten\n"
                          "enthalten. Bitte prüfen Sie die Nummern und übernehmen Sie sie.",
                          nProposed);
    return DamagedCounterText(strPath, strConsequence);
}

CString IssuedNumberRefusedText(const CString& strPath, long nNext, long nHighestIssued)
{
    CString strConsequence;
    strConsequence.Format("Die nächste Rechnungsnummer %ld ist nicht höher als die höchste, die die\n"
                          "gespeicherten Rechnungen und die Rechnungslisten enthalten (%ld):\n"
                          "sie würde ein zweites Mal vergeben. Die Eingabe wird nicht übernommen.",
                          nNext, nHighestIssued);
    return DamagedCounterText(strPath, strConsequence);
}

}  // namespace

// Both notices can appear one after the other: outside form mode 1 the mode notice shows, and
// "Nein" adds the second even then. Only mode 1 with the word "Ja" goes on; any other word returns
// with no message of its own.
void CVaroView::OnNewInvoice()
{
    if (g_nFormMode != 1)
        MessageBox("Öffnen Sie Bitte erst das Formular < Rechnung Drucken >", "Formular - Modus", MB_ICONINFORMATION | MB_OK);
    if (g_strNewInvoiceAllowed == "Nein")
        MessageBox("Sie haben bereits eine neue Rechnung angelegt! \n"
                   "Eine neue Rechnungsnummer wurde generiert.     \n"
                   "                                               \n"
                   "Wenn Sie mit dieser Rechnungsnummer eine       \n"
                   "Rechnung gedruckt haben, können Sie eine neue  \n"
                   "Rechnung anlegen.                              \n"
                   "                                               \n"
                   "Falls Sie jetzt keine Rechnung mehr drucken,   \n"
                   "oder das Programm schließen, wird die neue     \n"
                   "Rechnungsnummer zurückgesetzt.",
                   "Neue Rechnung anlegen", MB_ICONINFORMATION | MB_OK);
    if (g_nFormMode != 1 || g_strNewInvoiceAllowed != "Ja")
        return;

    // The next number is stored and checked before anything is emptied: a number that did not
    // reach the file would be issued a second time after the next paint re-reads it.
    const BOOL bDrawNumber = m_dlgLayout.m_nAddressChoice == 0;
    if (bDrawNumber) {
        // A damaged numbering file stops the new invoice before anything changes; the message
        // names the first one found.
        const std::vector<CString> damaged = DamagedNumberingFiles(g_strBasePath);
        if (!damaged.empty()) {
            MessageBox(DamagedCounterText(damaged.front(), "Es wurde keine neue Rechnung angelegt. Bitte geben Sie die\n"
                                                           "Nummern unter \"Rechnungsnummer bearbeiten\" neu ein."),
                       "Neue Rechnung anlegen", MB_ICONWARNING | MB_OK);
            return;
        }
    }
    // Checked before the write, so the number stored next never passes kHighestInvoiceNumber.
    if (bDrawNumber && g_nInvoiceNumber >= kHighestInvoiceNumber) {
        MessageBox("Die höchste Rechnungsnummer 2147483646 wurde       \n"
                   "bereits vergeben.                                  \n"
                   "                                                   \n"
                   "Es wurde keine neue Rechnung angelegt.             \n",
                   "Neue Rechnung anlegen", MB_ICONWARNING | MB_OK);
        return;
    }
    if (bDrawNumber) {
        if (!StoreAndCheckNumber(SuiteFilePath(g_strBasePath, SuiteFile::InvoiceNumber), g_nInvoiceNumber + 1)) {
            MessageBox("Die neue Rechnungsnummer konnte nicht in der Datei \n"
                       "Rechnungsnummer1.dat gespeichert werden.           \n"
                       "                                                   \n"
                       "Es wurde keine neue Rechnung angelegt.             \n",
                       "Neue Rechnung anlegen", MB_ICONWARNING | MB_OK);
            return;
        }
        // The counter in memory moves only after the file has been read back with the new number.
        // A failed write returns with the counter and the invoice as they were.
        ++g_nInvoiceNumber;
    }

    g_bNewInvoiceCreated = 1;
    // These two different placeholder paths match no record, so the first print of the new number
    // is not taken for a reprint of a record this run wrote.
    g_strArchiveFilePath = "0";
    g_strLastArchiveFilePath = "1";
    g_strNewInvoiceCreated = "OK";
    m_bDisableTakeOverData = 0;
    m_bDisableManualEntry = 0;
    m_bDisableProductList = 0;
    m_bDisableShowPage2 = 1;
    ClearInvoice();
    ClearManualEntry();

    if (bDrawNumber)
        m_dlgNewInvoiceNotice.DoModal();

    g_strPrintFinished = "NO";
    g_strInvoiceFormReady = "OK";
    g_strInvoicePrinted = "NO";
    // The drawn number counts as unprinted until a completed print job sets "Nein". "Nein" in
    // g_strNewInvoiceAllowed blocks another new invoice until a completed print in mode 1 sets
    // "Ja".
    g_strNumberDrawnUnprinted = "Ja";
    g_strNewInvoiceAllowed = "Nein";
    g_strReloadInvoiceNumber = "OK";
    Invalidate(TRUE);
    UpdateWindow();
}

// Only the invoice state is emptied here; the entry dialog's copies go in ClearManualEntry, which
// OnNewInvoice calls right after.
void CVaroView::ClearInvoice()
{
    m_form.m_strCustomerName.Empty();
    m_form.m_strCustomerStreet.Empty();
    m_form.m_strCustomerTown.Empty();
    for (CString* pTotal : {&g_strNetTotal, &g_strVatAmount, &g_strGrossTotal, &g_strVatLabel, &g_strGrossTotalLabel})
        pTotal->Empty();
    for (int i = 0; i < InvoiceForm::kLineSlots; ++i) {
        m_form.m_strQtyUnit[i].Empty();
        m_form.m_strDescLine1[i].Empty();
        m_form.m_strDescLine2[i].Empty();
        m_form.m_strUnitPrice[i].Empty();
        m_form.m_strLinePrice[i].Empty();
    }
}

// Besides what the dialog shows and stores, its print lines and stored line totals go too, so
// that no line of the previous invoice reaches the new one.
void CVaroView::ClearManualEntry()
{
    CHandeingabeDlg& dlg = m_dlgManualEntry;
    for (int i = 0; i < CHandeingabeDlg::kRows; ++i) {
        for (CString* pText : {&dlg.m_strRowQty[i], &dlg.m_strRowUnit[i], &dlg.m_strRowUnitPrice[i],
                               &dlg.m_strRowDescription[i], &dlg.m_strRowLineTotal[i], &dlg.m_strQtyPage1[i],
                               &dlg.m_strUnitPage1[i], &dlg.m_strUnitPricePage1[i], &dlg.m_strDescriptionPage1[i],
                               &dlg.m_strQtyPage2[i], &dlg.m_strUnitPage2[i], &dlg.m_strUnitPricePage2[i],
                               &dlg.m_strDescriptionPage2[i], &dlg.m_strLineTotalPage1[i], &dlg.m_strLineTotalPage2[i]})
            pText->Empty();
        dlg.m_dLineTotalPage1[i] = Money();
        dlg.m_dLineTotalPage2[i] = Money();
    }
    // Each slot holds two description lines, and their lengths are reset to 0 along with the text.
    for (int k = 0; k < CHandeingabeDlg::kSlots; ++k) {
        for (int nLine = 0; nLine < 2; ++nLine) {
            dlg.m_strDescLine[k][nLine].Empty();
            dlg.m_nDescLineLen[k][nLine] = 0;
        }
    }
    for (CString* pText : {&dlg.m_strCustomerLastName, &dlg.m_strCustomerFirstName, &dlg.m_strCustomerStreet,
                           &dlg.m_strCustomerTown, &dlg.m_strNetTotal, &dlg.m_strVatAmount, &dlg.m_strGrossTotal})
        pText->Empty();
}

void CVaroView::OnInvoiceNumberDlg()
{
    m_dlgInvoiceNumber.m_strNewInvoiceAllowed = g_strNewInvoiceAllowed;
    m_dlgInvoiceNumber.m_nAddressChoice = m_dlgLayout.m_nAddressChoice;
    // Both counters are reread from their files before the dialog opens.
    ReadInvoiceCounter(SuiteFilePath(g_strBasePath, SuiteFile::InvoiceNumber), g_nInvoiceNumber);
    ReadInvoiceCounter(SuiteFilePath(g_strBasePath, SuiteFile::BaseInvoiceNumber), m_dlgInvoiceNumber.m_nBaseNumber);
    // While a counter is damaged, the numbers issued so far are what the archive and the lists
    // hold (and the number this run last knew).
    const std::vector<CString> damaged = DamagedNumberingFiles(g_strBasePath);
    // The archive and lists are scanned only while a file is damaged; otherwise nHighestIssued is
    // 0 and the proposal is the counter itself. With damage, a highest issued number of 120 and a
    // counter of 115 give last 120 and next 121.
    const long nHighestIssued = damaged.empty() ? 0 : HighestIssuedInvoiceNumber(g_strBasePath);
    const long nProposedLast = std::max(nHighestIssued, long(g_nInvoiceNumber));
    m_dlgInvoiceNumber.m_nLastNumber = nProposedLast;
    m_dlgInvoiceNumber.m_nNextNumber = nProposedLast + 1;
    if (!damaged.empty())
        MessageBox(ProposalAfterDamageText(damaged.front(), nProposedLast + 1), kNumberCaption, MB_ICONWARNING | MB_OK);
    // Numbers that could not be saved are shown again for another try.
    while (m_dlgInvoiceNumber.DoModal() == IDOK) {
        const int nLastNumber = int(m_dlgInvoiceNumber.m_nLastNumber);
        // Refused only while a file is damaged. With 120 the highest issued, an entered last
        // number of 118 is refused with next 119 named, the fields are reset to the proposal and
        // the dialog opens again.
        if (!damaged.empty() && nLastNumber < nHighestIssued) {
            MessageBox(IssuedNumberRefusedText(damaged.front(), long(nLastNumber) + 1, nHighestIssued), kNumberCaption,
                       MB_ICONWARNING | MB_OK);
            m_dlgInvoiceNumber.m_nLastNumber = nProposedLast;
            m_dlgInvoiceNumber.m_nNextNumber = nProposedLast + 1;
            continue;
        }
        // The counter in memory changes only after both files are saved. A failed save loops and
        // shows the dialog again with the values entered, and Cancel keeps the counter as read at
        // the start.
        if (SaveCounters(this, {{SuiteFile::InvoiceNumber, nLastNumber},
                                {SuiteFile::BaseInvoiceNumber, m_dlgInvoiceNumber.m_nBaseNumber}})) {
            g_nInvoiceNumber = nLastNumber;
            break;
        }
    }
    Invalidate(TRUE);
    UpdateWindow();
}

// The same dialog object serves both commands, so fields this handler does not set, such as
// m_nBaseNumber and m_strNewInvoiceAllowed, keep what the last run left in them. No damage check
// is made here.
void CVaroView::OnSecondCounterDlg()
{
    m_dlgInvoiceNumber.m_nAddressChoice = m_dlgLayout.m_nAddressChoice;
    ReadInvoiceCounter(SuiteFilePath(g_strBasePath, SuiteFile::InvoiceNumber), g_nInvoiceNumber);
    m_dlgInvoiceNumber.m_nLastNumber = g_nInvoiceNumber;
    ReadInvoiceCounter(SuiteFilePath(g_strBasePath, SuiteFile::InvoiceNumber2), g_nInvoiceNumber2);
    m_dlgInvoiceNumber.m_nLastNumber2 = g_nInvoiceNumber2;
    while (m_dlgInvoiceNumber.DoModal() == IDOK) {
        const int nLastNumber = int(m_dlgInvoiceNumber.m_nLastNumber);
        const int nLastNumber2 = int(m_dlgInvoiceNumber.m_nLastNumber2);
        // Both counters are saved together, and only a successful save updates the two in memory.
        if (SaveCounters(this, {{SuiteFile::InvoiceNumber, nLastNumber}, {SuiteFile::InvoiceNumber2, nLastNumber2}})) {
            g_nInvoiceNumber = nLastNumber;
            g_nInvoiceNumber2 = nLastNumber2;
            break;
        }
    }
    Invalidate(TRUE);
    UpdateWindow();
}

}  // namespace zentavo
