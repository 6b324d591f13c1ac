// Button 1058: the shown list as a price list on the printer chosen in the print dialog, drawn in
// tenths of a millimetre from the printable area's top left, y upwards.
#include "records/ProduktlisteDlg.h"

namespace zentavo {

namespace {

constexpr int kRowsPerPage = 20;
constexpr int kLeft = 50;
constexpr int kUnitColumn = 1180;
constexpr int kPriceColumn = 1600;
constexpr int kTop = -500;

struct PageFrame {
    int nRight;    // the table's right edge
    int nBottom;   // the bottom reference
};

void Rule(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// Title, date, time, rules, column heads and page number of one page; the title of page 1 in
// its own font.
void DrawPage(CDC& dc, const PageFrame& frame, int nPage, CFont& fontTitle)
{
    if (nPage == 1) {
        CFont* pOldFont = dc.SelectObject(&fontTitle);
        dc.TextOut(450, -100, CString("             Preisliste"));
        dc.SelectObject(pOldFont);
    } else {
        dc.TextOut(80, -100, CString("Preisliste"));
    }
    const CTime now = CTime::GetCurrentTime();
    dc.TextOut(50, -350, now.Format("Datum: %d.%m.%Y "));
    dc.TextOut(50, -400, now.Format("Uhrzeit: %H:%M"));
    Rule(dc, kLeft, kTop, frame.nRight, kTop);
    dc.TextOut(80, -530, CString("PRODUKT"));
    dc.TextOut(1210, -530, CString("EINHEIT"));
    dc.TextOut(1630, -530, CString("PREIS"));
    Rule(dc, kLeft, -600, frame.nRight, -600);
    Rule(dc, kLeft, -605, frame.nRight, -605);
    const int nFoot = frame.nBottom + 450;
    Rule(dc, kLeft, nFoot, frame.nRight, nFoot);
    for (int x : {frame.nRight, kPriceColumn, kUnitColumn, kLeft})
        Rule(dc, x, kTop, x, nFoot);
    CString strPage;
    strPage.Format("Seite %d ", nPage);
    dc.TextOut(1000, frame.nBottom + 250, strPage);
}

}  // namespace

void CProduktlisteDlg::OnPrintPriceList()
{
    CPrintDialog dlgPrint(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          this);
    dlgPrint.m_strDocName = "Preisliste";
    if (dlgPrint.DoModal() != IDOK)
        return;
    CDC dc;
    const CString strFailure = dc.Attach(dlgPrint.GetPrinterDC()) ? PrintPriceList(dc) : AfxPrintStartFailedText(dc);
    dc.DeleteDC();
    if (!strFailure.IsEmpty())
        MessageBox(strFailure, "Produktliste drucken...", MB_ICONEXCLAMATION | MB_OK);
}

CString CProduktlisteDlg::PrintPriceList(CDC& dc)
{
    dc.SetMapMode(MM_LOMETRIC);
    const PageFrame frame{10 * dc.GetDeviceCaps(HORZSIZE) - 40, 40 - 10 * dc.GetDeviceCaps(VERTSIZE)};
    CFont fontTitle;
    fontTitle.CreateFont(100, 0, 0, 0, 600, 0, 0, 0, ANSI_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                         DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    // Outside any page, so no frame reaches the paper.
    dc.Rectangle(kLeft, 0, frame.nRight, frame.nBottom);
    if (dc.StartDoc("Preisliste") <= 0)
        return AfxPrintStartFailedText(dc);
    int nPage = 1;
    dc.StartPage();
    DrawPage(dc, frame, nPage, fontTitle);
    int nRowOnPage = 0;
    const int nRows = m_listProducts.GetItemCount();
    for (int nRow = 0; nRow < nRows; ++nRow) {
        const int n = ++nRowOnPage;
        const int y = -550 - 80 * n;
        dc.TextOut(80, y, m_listProducts.GetItemText(nRow, 0));
        dc.TextOut(1210, y, m_listProducts.GetItemText(nRow, 1));
        dc.TextOut(1630, y, m_listProducts.GetItemText(nRow, 2));
        if (n == kRowsPerPage && nRow + 1 < nRows) {
            dc.EndPage();
            nRowOnPage = 0;
            dc.StartPage();
            DrawPage(dc, frame, ++nPage, fontTitle);
        }
    }
    dc.EndPage();
    // A PDF file is written when its job ends: a job that cannot end has printed nothing.
    if (dc.EndDoc() <= 0)
        return AfxPrintEndFailedText(dc);
    return CString();
}

}  // namespace zentavo
