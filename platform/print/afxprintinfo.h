// CPrintInfo: what the view's print loop and its overrides share about one job.
#pragma once

#include "platform/core/afxstr.h"

class CPrintDialog;

// How a job ended, readable in OnEndPrinting (m_nJobOutcome).
enum AfxPrintJobOutcome {
    AFX_PRINT_JOB_PENDING = 0,   // OnBeginPrinting and the pages: the job is still running
    AFX_PRINT_JOB_COMPLETED = 1, // the document was ended normally
    AFX_PRINT_JOB_FAILED = 2,    // the document could not be started, or a page not started or ended
    AFX_PRINT_JOB_CANCELLED = 3, // the user pressed "Abbrechen" in the printing status box
};

struct CPrintInfo {
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    CPrintDialog* m_pPD;         // the job's print dialog (DoPreparePrinting shows it unless m_bDirect)
    BOOL m_bDirect = FALSE;      // print on the application's printer without the dialog
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    LPVOID m_lpUserData = nullptr;
    CRect m_rectDraw;            // the page's printable area in logical units, set before OnPrint
    CString m_strPageDesc;
    // The job's name: shown in the status box, given to the printer and proposed as the file's
    // name when the job goes into a PDF file. The document's title unless OnPreparePrinting names it.
    CString m_strDocName;
    int m_nJobOutcome = AFX_PRINT_JOB_PENDING;

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetFromPage() const { return m_nMinPage; }
    UINT GetToPage() const { return m_nMaxPage; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};
