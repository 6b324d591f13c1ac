// The view's print loop in the framework's order, for the layer's own sources. The view's
// OnFilePrint runs it with itself as the client.
#pragma once

#include "platform/print/afxprintinfo.h"

class CDC;

class AfxPrintClient {
public:
    virtual ~AfxPrintClient() = default;
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo) = 0;
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) = 0;
    virtual CString GetDocTitle() = 0;
    // The main window is disabled while the job runs.
    virtual void EnableMainWindow(BOOL bEnable) = 0;
};

// OnPreparePrinting (which calls AfxDoPreparePrinting; the job is named after the document unless
// it names it itself), OnBeginPrinting, the status box, the
// document, per page OnPrepareDC / start of page / OnPrepareDC / OnPrint / end of page, then
// the end or abort of the document, the main window enabled, OnEndPrinting with m_nJobOutcome.
void AfxRunPrintJob(AfxPrintClient& client);
// Direct: the application's printer (the chooser only when there is none); otherwise the chooser.
// TRUE with the printer DC in pInfo->m_pPD->m_pd.hDC.
BOOL AfxDoPreparePrinting(CPrintInfo* pInfo);
