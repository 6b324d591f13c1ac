#include "render/FormPrintJob.h"

#include "render/FormStateWrites.h"
#include "render/InvoiceForm.h"
#include "render/LineSlotsInUse.h"
#include "render/PaperBlocks.h"
#include "render/PaperForm.h"
#include "render/ReminderLetterParts.h"
#include "settings/CopiesSetting.h"
#include "shell/base/VaroState.h"

namespace zentavo {

namespace {

BOOL IsLetterMode()
{
    return g_nFormMode >= 2 && g_nFormMode <= 5;
}

// An invoice needs its first line's unit price; a letter its own amounts, which only a confirmed
// reminder dialog sets (choosing a letter form empties them); the management form prints nothing.
BOOL NothingToPrint(const InvoiceForm& form)
{
    if (g_nFormMode == 0 || g_nFormMode == 1)
        return form.m_strUnitPrice[0] == "";
    if (IsLetterMode())
        return g_strReminderTotal == "";
    return TRUE;
}

// "Rechnung 1000", "1. Mahnung 1000": the form and the number the page shows.
CString JobName()
{
    CString strNumber = g_strInvoiceNumberLine;
    const CString strPrefix = "Rechnungsnummer: ";
    if (strNumber.Left(strPrefix.GetLength()) == strPrefix)
        strNumber = strNumber.Mid(strPrefix.GetLength());
    CString strName = IsLetterMode() ? CString(ReminderLetterNamesOf(g_nFormMode).pszTitle) : CString("Rechnung");
    strNumber.Trim();
    if (!strNumber.IsEmpty())
        strName += " " + strNumber;
    return strName;
}

// A letter's refusal names the letter and where its amounts come from.
void RefuseEmptyForm(CWnd& owner)
{
    if (!IsLetterMode()) {
        owner.MessageBox("HINWEIS:                                        \n"
                        "Es befinden sich keine Daten in der Rechnung!   \n"
                        "                                                \n"
                        "Die Rechnung wird nicht gedruckt!               \n",
                        "Rechnung drucken...", MB_ICONINFORMATION | MB_OK);
        return;
    }
    const ReminderLetterNames& names = ReminderLetterNamesOf(g_nFormMode);
    CString strText;
    strText.Format("HINWEIS:\n"
                   "Die %s enthält noch keine Beträge!\n"
                   "\n"
                   "Füllen Sie zuerst den >>Dialog: Zahlungserinnerung\n"
                   "oder Mahnungen<< aus.\n"
                   "Die %s wird nicht gedruckt!\n",
                   names.pszInSentence, names.pszInSentence);
    owner.MessageBox(strText, CString(names.pszTitle) + " drucken...", MB_ICONINFORMATION | MB_OK);
}

} // namespace

BOOL PlanFormPrintJob(const InvoiceForm& form, CWnd& owner, CPrintInfo* pInfo)
{
    g_nPrintPageSingle = 0;
    g_nPrintPageDouble = 0;
    if (NothingToPrint(form)) {
        RefuseEmptyForm(owner);
        return FALSE;
    }
    const int nCopies = CopiesPrinted(form.m_nCopies);
    // A letter has one page, whatever rows the invoice in memory uses.
    const BOOL bTwoPages = !IsLetterMode() && SlotsEightToTwentyThreeInUse(form);
    if (bTwoPages)
        g_nPrintPageDouble = 1;
    else
        g_nPrintPageSingle = 1;
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(UINT(bTwoPages ? 2 * nCopies : nCopies));
    pInfo->m_bDirect = TRUE;
    pInfo->m_strDocName = JobName();
    return TRUE;
}

// The pages are told apart by the plan's counter, which every page advances first: page p of the
// job sees p + 1.
void PrintFormPage(InvoiceForm& form, CDC* pDC)
{
    BlankMissingContactLines(form);
    if (g_nPrintPageDouble != 0)
        ++g_nPrintPageDouble;
    if (g_nPrintPageSingle != 0)
        ++g_nPrintPageSingle;
    const BOOL bSecondPage = PrintingSecondPage();
    const BOOL bFirstPage = PrintedCopy() != 0 && !bSecondPage;
    const BOOL bPendingSecondPage = bSecondPage && form.m_bPrintPage2Pending == 1;
    if (g_nFormMode == 1 && bFirstPage)
        PrintInvoicePage1(form, pDC);
    else if (g_nFormMode == 1 && bPendingSecondPage)
        PrintInvoicePage2(form, pDC);
    else if (g_nFormMode == 0 && bFirstPage)
        PrintArchivedInvoicePage1(form, pDC);
    else if (g_nFormMode == 0 && bPendingSecondPage)
        PrintArchivedInvoicePage2(form, pDC);
    else if (IsLetterMode() && bFirstPage)
        PrintReminderLetter(form, pDC);
}

}  // namespace zentavo
