// The invoice management's form while no archived invoice is opened: an empty sheet with the
// letterhead, title, table head and date box lines.
#include "render/InvoiceScreenParts.h"
#include "render/ScreenBlocks.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"
#include "resources/zentavo/resource.h"

namespace zentavo {

namespace {

const DateBoxPlaces kManagementDateBox = {{295, 275, 255}, {290, 0}, 1};

} // namespace

void DrawManagementForm(InvoiceForm& form, CDC* pDC)
{
    if (g_strReminderPrinted == "OK")
        DrawLabelBitmap(pDC, IDB_PRINTED_STAMP, -430, 375);
    DrawInkBitmap(pDC, IDB_DATE_BOX, IDB_DATE_BOX_INK_SAVING, -95, 235);
    DrawInkBitmap(pDC, IDB_TABLE_HEAD_BAR, IDB_TABLE_HEAD_BAR_INK_SAVING, -490, 170);
    {
        CFormFonts fonts(pDC);
        fonts.Use(FormFont::Title);
        pDC->TextOut(-470, 250, "RECHNUNG");
        DrawFormCaption(pDC, fonts, "Formular: Rechnung - Verwalten", TRUE);
        DrawStatusPanel(form, pDC, fonts);
        DrawTableHead(pDC, fonts, kScreenInvoiceLayout, 205);
        DrawDateBoxLines(pDC, fonts, form.m_dlgLayout.m_nTaxIdOption, kManagementDateBox);
        DrawHeaderLine(form, pDC, fonts, kScreenFormAreas, -480, 445);
    }
    DrawLogo(form, pDC);
}

}  // namespace zentavo
