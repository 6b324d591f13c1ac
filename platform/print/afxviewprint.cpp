// The view's and the application's print commands.
#include "platform/print/afxappprinter_p.h"
#include "platform/print/afxprintdlg.h"
#include "platform/print/afxprintjob_p.h"
#include "platform/win/afxwin.h"

namespace {
// Adapts a CView to the print job's client: each printing hook forwards to the view's member of
// the same name, so the view's overrides drive the job.
class ViewPrintClient : public AfxPrintClient {
public:
    explicit ViewPrintClient(CView& view) : m_view(view) {}
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override { return m_view.OnPreparePrinting(pInfo); }
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override { m_view.OnBeginPrinting(pDC, pInfo); }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override { m_view.OnPrepareDC(pDC, pInfo); }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override { m_view.OnPrint(pDC, pInfo); }
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override { m_view.OnEndPrinting(pDC, pInfo); }
    CString GetDocTitle() override
    {
        CDocument* pDoc = m_view.GetDocument();
        // A view without a document gives an empty title instead of failing.
        return pDoc ? pDoc->GetTitle() : CString();
    }
    void EnableMainWindow(BOOL bEnable) override
    {
        // Without a main window there is nothing to enable or disable, and the call does nothing.
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->EnableWindow(bEnable);
    }

private:
    CView& m_view;
};
} // namespace

void CView::OnFilePrint()
{
    // The client lives on the stack and refers to the view, so it is valid only while
    // AfxRunPrintJob runs.
    ViewPrintClient client(*this);
    AfxRunPrintJob(client);
}

// Nothing sends the preview command; it has no preview to show.
void CView::OnFilePrintPreview() {}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    return AfxDoPreparePrinting(pInfo);
}

void CWinApp::OnFilePrintSetup()
{
    // TRUE opens the setup form of the dialog; only OK changes the application's printer, to the
    // chosen device name.
    CPrintDialog dlg(TRUE);
    if (dlg.DoModal() == IDOK)
        AfxSetAppPrinter(dlg.GetDeviceName());
}
