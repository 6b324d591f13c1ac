/*
 * Draws the parts every screen form block shares: the logo at the form's screen logo point, the
 * status panel of three label and value rows, and the workflow guide lines. Text goes into the
 * side panel in form units with the panel font in blue. DrawWorkflowGuide also sets
 * g_strPrintFinished to "NO" once its lines are drawn.
 */
#include "render/ScreenForm.h"

#include "render/FormAreas.h"
#include "settings/CopiesSetting.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"

namespace zentavo {

void DrawLogo(InvoiceForm& form, CDC* pDC)
{
    DrawLogoAt(form, pDC, form.m_ptLogoScreen);
}

void DrawStatusPanel(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts)
{
    fonts.Use(FormFont::Panel, kFormBlue);
    CString strCopies;
    // The number shown is what CopiesPrinted makes of m_nCopies, not the stored count itself.
    strCopies.Format("%d", CopiesPrinted(form.m_nCopies));
    // Rows step down by 50 form units, and index i pairs kY, labels and values row by row.
    static const int kY[] = {-300, -350, -400};
    const CString labels[] = {"Datensicherung:", "Rechnungen speichern:", "Anzahl Ausdrucke:"};
    const CString values[] = {g_strBackupState, g_strSaveInvoices, strCopies};
    for (int i = 0; i < 3; ++i) {
        // The font's width follows the screen's pixels: on some screens a label would reach its
        // value, so it ends a blank before it.
        const RECT rectLabel = AreaLeftOfTaken(pDC, kScreenFormAreas.rectSidePanel, 220, kY[i], labels[i],
                                               {TextBox(pDC, 430, kY[i], values[i])});
        TextInArea(pDC, rectLabel, 220, kY[i], labels[i]);
        TextInArea(pDC, kScreenFormAreas.rectSidePanel, 430, kY[i], values[i]);
    }
}

void DrawWorkflowGuide(CDC* pDC, CFormFonts& fonts, const int* pY, const CString* pLines, int nCount)
{
    fonts.Use(FormFont::Panel, kFormBlue);
    TextColumn(pDC, 220, pY, pLines, nCount, kScreenFormAreas.rectSidePanel);
    // Set only after TextColumn has drawn the lines, so the guide shown on this paint is complete
    // before the flag changes.
    g_strPrintFinished = "NO";
}

}  // namespace zentavo
