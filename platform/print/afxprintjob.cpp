/*
 * Runs a view's print job. AfxDoPreparePrinting shows or skips the print dialog and creates the
 * printer DC. AfxRunPrintJob then calls the client's overrides in order: OnPreparePrinting,
 * OnBeginPrinting, OnPrepareDC and OnPrint for each page between StartPage and EndPage, and
 * finally OnEndPrinting with the outcome. For the job's duration the main window is disabled and a
 * status box is shown. CPrintInfo owns the DC, so the CDC here only attaches and detaches it.
 */
#include "platform/print/afxprintjob_p.h"
#include "platform/gdi/afxdc.h"
#include "platform/print/afxprintdlg.h"
#include "platform/print/afxprintfailure.h"
#include "platform/print/afxprinttexts_p.h"
#include "platform/win/msgbox.h"
#include "platform/print/afxprintstatus_p.h"
#include "platform/win/wndconst.h"

#include <algorithm>
#include <optional>

namespace {
// The main window is disabled for the job, and enabled again even when a page throws.
class MainWindowDisabled {
public:
    explicit MainWindowDisabled(AfxPrintClient& client) : m_client(client) { m_client.EnableMainWindow(FALSE); }
    ~MainWindowDisabled() { Enable(); }
    void Enable()
    {
        // Enabling only once lets the explicit call and the destructor both run without enabling
        // twice.
        if (!m_bEnabled)
            m_client.EnableMainWindow(TRUE);
        m_bEnabled = true;
    }

private:
    AfxPrintClient& m_client;
    bool m_bEnabled = false;
};

// The framework's page range: the chosen pages clamped to the document's, one page at least.
void PageRange(const CPrintInfo& info, UINT& nFirst, UINT& nLast)
{
    // GetFromPage and GetToPage return the document's limits, so the range is min to max. The
    // upper bound is raised to the minimum: with min 1 and max 0, both ends clamp to 1 and one
    // page prints.
    nFirst = std::clamp(info.GetFromPage(), info.GetMinPage(), std::max(info.GetMinPage(), info.GetMaxPage()));
    nLast = std::clamp(info.GetToPage(), info.GetMinPage(), std::max(info.GetMinPage(), info.GetMaxPage()));
}

// Pages until one fails or the user cancels; the outcome says which.
int PrintPages(AfxPrintClient& client, CDC& dc, CPrintInfo& info, AfxPrintStatusBox& status)
{
    UINT nFirst, nLast;
    PageRange(info, nFirst, nLast);
    for (info.m_nCurPage = nFirst; info.m_nCurPage <= nLast; ++info.m_nCurPage) {
        // This first call lets the client end the job by clearing m_bContinuePrinting before
        // anything is started for the page.
        client.OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        status.SetPage(info.m_nCurPage);
        // HORZRES and VERTRES are device pixels; DPtoLP turns them into the logical units
        // OnPrepareDC set up.
        info.m_rectDraw.SetRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&info.m_rectDraw);
        if (dc.StartPage() < 0)
            return AFX_PRINT_JOB_FAILED;
        // Called again once the page is open, right before OnPrint.
        client.OnPrepareDC(&dc, &info);
        client.OnPrint(&dc, &info);
        if (dc.EndPage() < 0)
            return AFX_PRINT_JOB_FAILED;
        // The status box's Cancel is only seen here, between pages.
        status.ProcessMessages();
        if (status.Cancelled())
            return AFX_PRINT_JOB_CANCELLED;
    }
    return AFX_PRINT_JOB_COMPLETED;
}
} // namespace

BOOL AfxDoPreparePrinting(CPrintInfo* pInfo)
{
    CPrintDialog* pd = pInfo->m_pPD;
    pd->m_strDocName = pInfo->m_strDocName;
    pd->m_pd.nMinPage = WORD(pInfo->GetMinPage());
    pd->m_pd.nMaxPage = WORD(pInfo->GetMaxPage());
    if (pInfo->m_bDirect) {
        // Direct printing falls back to the dialog when GetDefaults finds no printer, or finds a
        // PDF file chosen in the set-up.
        if (!pd->GetDefaults() && pd->DoModal() != IDOK)
            return FALSE;
    } else if (pd->DoModal() != IDOK) {
        return FALSE;
    }
    // The dialog offers no page choice, so the whole range is printed.
    pd->m_pd.nFromPage = pd->m_pd.nMinPage;
    pd->m_pd.nToPage = pd->m_pd.nMaxPage;
    pd->m_pd.hDC = pd->GetPrinterDC();
    // Also covers a printer name that no longer exists, for which no DC is made.
    if (!pd->m_pd.hDC) {
        AfxMessageBox(AFX_PRINT_NO_PRINTER_TEXT, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return TRUE;
}

void AfxRunPrintJob(AfxPrintClient& client)
{
    CPrintInfo info;
    info.m_strDocName = client.GetDocTitle();
    if (!client.OnPreparePrinting(&info))
        return;
    CDC dc;
    dc.Attach(info.m_pPD->m_pd.hDC);
    dc.m_bPrinting = TRUE;
    client.OnBeginPrinting(&dc, &info);
    // The main window is disabled only after OnBeginPrinting has run.
    MainWindowDisabled disabled(client);
    const CString title = info.m_strDocName;
    // Kept in an optional so the box can be closed before any message box appears.
    std::optional<AfxPrintStatusBox> status(std::in_place, title, info.m_pPD->GetDeviceName());
    DOCINFO doc{};
    doc.cbSize = sizeof(doc);
    doc.lpszDocName = title;
    if (dc.StartDoc(&doc) == SP_ERROR) {
        // The reason is read while the DC is still attached and alive.
        const CString strMessage = AfxPrintStartFailedText(dc);
        info.m_nJobOutcome = AFX_PRINT_JOB_FAILED;
        disabled.Enable();
        client.OnEndPrinting(&dc, &info);
        status.reset();
        // Detached because CPrintInfo's destructor deletes the DC through m_pd.hDC.
        dc.Detach();
        AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    int outcome = PrintPages(client, dc, info, *status);
    // EndDoc is only tried after every page succeeded; failed or cancelled jobs are aborted
    // instead.
    const bool bEndFailed = outcome == AFX_PRINT_JOB_COMPLETED && dc.EndDoc() < 0;
    if (bEndFailed)
        outcome = AFX_PRINT_JOB_FAILED;
    else if (outcome != AFX_PRINT_JOB_COMPLETED)
        dc.AbortDoc();
    const CString strMessage = bEndFailed ? AfxPrintEndFailedText(dc) : CString();
    info.m_nJobOutcome = outcome;
    disabled.Enable();
    client.OnEndPrinting(&dc, &info);
    status.reset();
    dc.Detach();
    // A job that printed every page but could not be ended is not taken for printed.
    if (bEndFailed)
        AfxMessageBox(strMessage, MB_OK | MB_ICONEXCLAMATION);
}
