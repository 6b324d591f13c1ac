/*
 * Paints the screen form. It maps the client area to isotropic form units centred on it, fills a
 * background far larger than any view, and frames the sheet and the side panel. It then hands the
 * device context to the one block that the form mode and the shown page select.
 */
#include "render/FormPainting.h"

#include "render/FormStateWrites.h"
#include "render/InvoiceForm.h"
#include "render/ScreenBlocks.h"
#include "shell/base/VaroState.h"

namespace zentavo {

namespace {

constexpr COLORREF kBackgroundColour = 0x00FFD275;
constexpr COLORREF kSidePanelColour = 0x00C5FFFF;

// Puts the DC's pen back before the frame's pens are destroyed, also when a block throws.
class CPenRestorer {
public:
    explicit CPenRestorer(CDC* pDC) : m_pDC(pDC), m_pPrevious(pDC->GetCurrentPen()) {}
    ~CPenRestorer() { m_pDC->SelectObject(m_pPrevious); }
    CPenRestorer(const CPenRestorer&) = delete;
    CPenRestorer& operator=(const CPenRestorer&) = delete;

private:
    CDC* m_pDC;
    CPen* m_pPrevious;
};

void SetFormUnits(CDC* pDC, const CRect& rectClient)
{
    // The window extent must come before the viewport extent, because isotropic mode then adjusts
    // the viewport to keep units square. The negative height makes y grow upward. With an 800 by
    // 600 client area, y spans -500 to 500 and x about -667 to 667.
    pDC->SetMapMode(MM_ISOTROPIC);
    pDC->SetWindowExt(1000, 1000);
    pDC->SetViewportExt(rectClient.Width(), -rectClient.Height());
    pDC->SetViewportOrg(rectClient.Width() / 2, rectClient.Height() / 2);
}

void DrawFormBlock(InvoiceForm& form, CDC* pDC)
{
    // These tests are independent, not an else chain. A mode below 0 or above 6, or a shown page
    // other than 1 or 2 in modes 0 and 1, leaves only the frame.
    if (g_nFormMode == 0 && form.m_nShownPage == 1)
        DrawArchivedInvoicePage1(form, pDC);
    if (g_nFormMode == 0 && form.m_nShownPage == 2)
        DrawArchivedInvoicePage2(form, pDC);
    if (g_nFormMode == 1 && form.m_nShownPage == 1)
        DrawInvoicePage1(form, pDC);
    if (g_nFormMode == 1 && form.m_nShownPage == 2)
        DrawInvoicePage2(form, pDC);
    if (g_nFormMode >= 2 && g_nFormMode <= 5)
        DrawReminderLetter(form, pDC);
    if (g_nFormMode == 6)
        DrawManagementForm(form, pDC);
}

} // namespace

void PaintForm(InvoiceForm& form, CDC* pDC, const CRect& rectClient)
{
    BlankMissingContactLines(form);
    SetFormUnits(pDC, rectClient);

    CBrush brushBackground(kBackgroundColour);
    CPen penSheet(PS_SOLID, 4, RGB(0, 0, 0));
    CPen penSidePanel(PS_SOLID, 2, RGB(0, 0, 0));
    CBrush brushSidePanel(kSidePanelColour);
    // Declared after the pens, so it is destroyed before them and the DC never keeps a destroyed
    // pen selected.
    CPenRestorer penRestorer(pDC);

    CBrush* pPreviousBrush = pDC->SelectObject(&brushBackground);
    // Drawn with the caller's pen, because the sheet pen is selected only afterwards.
    pDC->Rectangle(-7000, -8090, 7000, 7900);
    pDC->SelectObject(pPreviousBrush);

    pDC->SelectObject(&penSheet);
    pDC->Rectangle(-500, -490, 200, 490);

    pDC->SelectObject(&penSidePanel);
    pPreviousBrush = pDC->SelectObject(&brushSidePanel);
    pDC->Rectangle(500, -490, 205, 490);
    pDC->SelectObject(pPreviousBrush);

    DrawFormBlock(form, pDC);
}

}  // namespace zentavo
