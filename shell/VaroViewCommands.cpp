// The view's small handlers: mouse and keyboard, the device-context preparation, the page
// commands, the help command, the context-menu commands and the enabling rule.
#include "shell/VaroView.h"

#include "shell/DesktopOpen.h"
#include "suite/SuiteFiles.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

// Only the exact value 1 disables: for 0, 2 or any other value no call is made, so the item keeps
// the state the framework gives it.
void CVaroView::EnableUnlessFlagged(CCmdUI* pCmdUI, BYTE bDisableFlag)
{
    if (bDisableFlag == 1)
        pCmdUI->Enable(FALSE);
}

// The logical 400 by 450 area is stretched over the whole client rectangle, each axis on its own.
// An 800 by 900 client makes one logical unit two pixels each way, while an 800 by 450 one makes
// it two wide and one high. The base class runs last, on top of these settings.
void CVaroView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rectClient;
    GetClientRect(&rectClient);
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(400, 450);
    pDC->SetViewportExt(rectClient.Width(), rectClient.Height());
    pDC->SetViewportOrg(0, 0);
    CScrollView::OnPrepareDC(pDC, pInfo);
}

// Left-button, mouse-move and context-menu messages are taken and dropped: these handlers do not
// pass them on to the base class.
void CVaroView::OnLButtonDown(UINT, CPoint) {}

void CVaroView::OnLButtonUp(UINT, CPoint) {}

void CVaroView::OnMouseMove(UINT, CPoint) {}

void CVaroView::OnContextMenu(CWnd*, CPoint) {}

// Every right click enables the manual-entry context command; the product-list context flag is not
// touched here.
void CVaroView::OnRButtonDown(UINT nFlags, CPoint point)
{
    m_bDisableCtxManualEntry = 0;
    CScrollView::OnRButtonDown(nFlags, point);
}

// Vertical keys go through this view's own OnVScroll and horizontal ones straight to the base
// class; End and Home move both bars to a corner. Any other key is ignored, and the base OnKeyDown
// is not called.
void CVaroView::OnKeyDown(UINT nChar, UINT, UINT)
{
    switch (nChar) {
    case VK_PRIOR: OnVScroll(SB_PAGEUP, 0, nullptr); break;
    case VK_NEXT: OnVScroll(SB_PAGEDOWN, 0, nullptr); break;
    case VK_END:
        OnVScroll(SB_BOTTOM, 0, nullptr);
        CScrollView::OnHScroll(SB_RIGHT, 0, nullptr);
        break;
    case VK_HOME:
        OnVScroll(SB_TOP, 0, nullptr);
        CScrollView::OnHScroll(SB_LEFT, 0, nullptr);
        break;
    case VK_LEFT: CScrollView::OnHScroll(SB_LINELEFT, 0, nullptr); break;
    case VK_UP: OnVScroll(SB_LINEUP, 0, nullptr); break;
    case VK_RIGHT: CScrollView::OnHScroll(SB_LINERIGHT, 0, nullptr); break;
    case VK_DOWN: OnVScroll(SB_LINEDOWN, 0, nullptr); break;
    default: break;
    }
}

void CVaroView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CVaroView::OnTakeOverData() {}

void CVaroView::OnViewNoEffect() {}

// The page commands only set the page and repaint at once; whether they are enabled is decided
// where their flags are set.
void CVaroView::OnShowPage1()
{
    m_form.m_nShownPage = 1;
    Invalidate(TRUE);
    UpdateWindow();
}

void CVaroView::OnShowPage2()
{
    m_form.m_nShownPage = 2;
    Invalidate(TRUE);
    UpdateWindow();
}

// The help file's path is fixed: it opens also when the data lie elsewhere.
void CVaroView::OnHelpOpen()
{
    OpenOnDesktop(this, SuiteFilePath(kSuiteBasePath, SuiteFile::Help),
                  {"Hilfe öffnen...", "Die Hilfe konnte nicht geöffnet werden:",
                   "Die Hilfedatei fehlt oder ist keine lesbare Datei.",
                   "Auf diesem Computer ist kein Programm eingerichtet, das\n"
                   "Hilfedateien (.chm) anzeigt. Bitte installieren Sie eines,\n"
                   "zum Beispiel xchm."});
}

// The context command runs every check and message of the menu command.
void CVaroView::OnCtxNewInvoice()
{
    OnNewInvoice();
}

// Until the invoice form has been opened, the context command does nothing and shows no message.
void CVaroView::OnCtxManualEntry()
{
    if (g_strInvoiceFormReady == "OK")
        OnManualEntry();
}

void CVaroView::OnCtxProductList()
{
    if (g_strInvoiceFormReady == "OK")
        OnProductList();
}

// Each update handler pairs one command with its own flag.
void CVaroView::OnUpdateNewInvoice(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableNewInvoice); }
void CVaroView::OnUpdateTakeOverData(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableTakeOverData); }
void CVaroView::OnUpdateLayoutDlg(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableLayoutDlg); }
void CVaroView::OnUpdateInvoiceNumberDlg(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableInvoiceNumberDlg); }
void CVaroView::OnUpdateChangeDate(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableChangeDate); }
void CVaroView::OnUpdateFormInvoice(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableInvoiceForm); }
void CVaroView::OnUpdateReminderDlg(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableReminderDlg); }
void CVaroView::OnUpdateCmd666(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableCmd666); }
void CVaroView::OnUpdateManualEntry(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableManualEntry); }
void CVaroView::OnUpdateProductList(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableProductList); }
void CVaroView::OnUpdateShowPage1(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableShowPage1); }
void CVaroView::OnUpdateShowPage2(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableShowPage2); }
void CVaroView::OnUpdateCtxManualEntry(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableCtxManualEntry); }
void CVaroView::OnUpdateCtxProductList(CCmdUI* pCmdUI) { EnableUnlessFlagged(pCmdUI, m_bDisableCtxProductList); }

// The reminder forms and the invoice manager stay enabled whatever the flags say.
void CVaroView::OnUpdateReminderForm(CCmdUI*) {}
void CVaroView::OnUpdateInvoiceManagerDlg(CCmdUI*) {}

}  // namespace zentavo
