// A test page of the drawing layer, for looking at: on a window (as the screen forms draw) and,
// with the argument "drucken", printed on the application's printer (or the PDF target).
// The same drawing in 0.1 mm units with y up serves both.
#include "platform/afx.h"

#include <cstdlib>

namespace {

const char kAlignNames[3][8] = {"LEFT", "CENTER", "RIGHT"};
const UINT kHorizontal[3] = {TA_LEFT, TA_CENTER, TA_RIGHT};
const char kRowNames[3][10] = {"TOP", "BASELINE", "BOTTOM"};
const UINT kVertical[3] = {TA_TOP, TA_BASELINE, TA_BOTTOM};

void MakeFont(CFont& font, int nHeight, int nWeight, LPCTSTR lpszFace)
{
    font.CreateFont(nHeight, 0, 0, 0, nWeight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, lpszFace);
}

void Cross(CDC* pDC, int x, int y)
{
    pDC->MoveTo(x - 30, y);
    pDC->LineTo(x + 31, y);
    pDC->MoveTo(x, y - 30);
    pDC->LineTo(x, y + 31);
}

// Text in every alignment at its reference point, marked by a cross.
void DrawAlignments(CDC* pDC)
{
    CFont body, small;
    MakeFont(body, 42, 100, "Times New Roman");
    MakeFont(small, 28, 400, "Arial");
    CFont* pOld = pDC->SelectObject(&body);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            int x = 350 + 700 * col, y = -420 - 220 * row;
            pDC->SelectStockObject(BLACK_PEN);
            Cross(pDC, x, y);
            pDC->SelectObject(&body);
            pDC->SetTextAlign(kHorizontal[col] | kVertical[row]);
            pDC->TextOut(x, y, CString("Rechnung 1.234,56 \x80"));
            pDC->SelectObject(&small);
            pDC->SetTextAlign(TA_LEFT | TA_TOP);
            CString label;
            label.Format("%s|%s", kAlignNames[col], kRowNames[row]);
            pDC->TextOut(x + 40, y - 70, label);
        }
    pDC->SelectObject(pOld);
}

// Rules with the stock pen and with 2 and 4 units, and a rectangle given right to left.
void DrawRulesAndShapes(CDC* pDC)
{
    pDC->SelectStockObject(BLACK_PEN);
    pDC->MoveTo(100, -1150);
    pDC->LineTo(2000, -1150);
    CPen pen2(PS_SOLID, 2, RGB(0, 0, 0)), pen4(PS_SOLID, 4, RGB(0, 0, 255));
    CPen* pOldPen = pDC->SelectObject(&pen2);
    pDC->MoveTo(100, -1200);
    pDC->LineTo(2000, -1200);
    pDC->SelectObject(&pen4);
    pDC->MoveTo(100, -1250);
    pDC->LineTo(2000, -1250);
    CBrush panel(0x00C5FFFF);
    CBrush* pOldBrush = pDC->SelectObject(&panel);
    pDC->SelectObject(&pen2);
    pDC->Rectangle(1000, -1320, 100, -1620);
    pDC->SelectStockObject(BLACK_PEN);
    pDC->Ellipse(1100, -1320, 1500, -1620);
    pDC->RoundRect(1600, -1320, 2000, -1620, 100, 100);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    CFont small;
    MakeFont(small, 28, 400, "Arial");
    CFont* pOldFont = pDC->SelectObject(&small);
    pDC->TextOut(120, -1340, CString("Rectangle(1000,-1320,100,-1620)"));
    pDC->SelectObject(pOldFont);
}

// A 24 x 16 picture of a red "F" on white with a blue bottom row: its orientation shows at a glance.
void FillPicture(BYTE* pBits, int nStride, bool bBottomUp)
{
    for (int row = 0; row < 16; ++row)
        for (int x = 0; x < 24; ++x) {
            bool bStem = x >= 4 && x < 8 && row >= 2 && row < 14;
            bool bBar = (row >= 2 && row < 5 && x >= 4 && x < 20) || (row >= 7 && row < 9 && x >= 4 && x < 15);
            COLORREF c = row == 15 ? RGB(0, 0, 255) : (bStem || bBar) ? RGB(255, 0, 0) : RGB(255, 255, 255);
            BYTE* p = pBits + (bBottomUp ? 15 - row : row) * nStride + x * 3;
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
}

// The same picture blitted from a memory DC (GDI mirrors it on the upward axis) and drawn as a DIB
// with a negative height (upright).
void DrawPictures(CDC* pDC)
{
    const int nStride = 24 * 3;
    BYTE bits[nStride * 16];
    CDC mem;
    mem.CreateCompatibleDC(pDC);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(pDC, 24, 16);
    CBitmap* pOld = mem.SelectObject(&bitmap);
    FillPicture(bits, nStride, false);
    for (int row = 0; row < 16; ++row)
        for (int x = 0; x < 24; ++x) {
            const BYTE* p = bits + row * nStride + x * 3;
            mem.FillSolidRect(x, row, 1, 1, RGB(p[2], p[1], p[0]));
        }
    pDC->SetStretchBltMode(COLORONCOLOR);
    // Positive extents on the upward axis: the picture rises from its anchor, upside down.
    pDC->StretchBlt(100, -2070, 480, 320, &mem, 0, 0, 24, 16, SRCCOPY);
    mem.SelectObject(pOld);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 24;
    info.bmiHeader.biHeight = 16;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    FillPicture(bits, nStride, true);
    ::StretchDIBits(pDC->GetSafeHdc(), 800, -1750, 480, -320, 0, 0, 24, 16, bits, &info, DIB_RGB_COLORS, SRCCOPY);

    CFont small;
    MakeFont(small, 28, 400, "Arial");
    CFont* pOldFont = pDC->SelectObject(&small);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->TextOut(100, -2100, CString("StretchBlt: gespiegelt"));
    pDC->TextOut(800, -2100, CString("StretchDIBits: aufrecht"));
    pDC->SelectObject(pOldFont);
}

// Heights by sign, weights, and words that shaping would join or kern.
void DrawFontSamples(CDC* pDC)
{
    pDC->SetTextAlign(TA_LEFT | TA_BASELINE);
    struct Sample {
        int nHeight, nWeight;
        LPCTSTR lpszFace, lpszText;
    } const samples[] = {
        {62, 900, "Times New Roman", "Zellhöhe 62, 900: Griffe, Auffahrt, fließend"},
        {-62, 900, "Times New Roman", "Zeichenhöhe 62, 900: AV To Wa"},
        {40, 100, "Times New Roman", "Zellhöhe 40, 100: Straße, Stück, m², Größe"},
        {95, 900, "Arial", "Arial 95, 900: 1. Mahnung"},
    };
    int y = -2250;
    for (const Sample& s : samples) {
        CFont font;
        MakeFont(font, s.nHeight, s.nWeight, s.lpszFace);
        CFont* pOld = pDC->SelectObject(&font);
        pDC->TextOut(100, y, CString(s.lpszText));
        pDC->SelectObject(pOld);
        y -= std::abs(s.nHeight) + 50;
    }
}

void DrawTestPage(CDC* pDC)
{
    pDC->SetBkMode(TRANSPARENT);
    CFont title;
    MakeFont(title, 62, 900, "Times New Roman");
    CFont* pOld = pDC->SelectObject(&title);
    pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->TextOut(100, -100, CString("Testseite: Ausrichtung, Linien, Bilder, Schriften"));
    pDC->SelectObject(pOld);
    DrawAlignments(pDC);
    DrawRulesAndShapes(pDC);
    DrawPictures(pDC);
    DrawFontSamples(pDC);
}

// The page on screen: an A4 sheet of 2100 x 2970 units fitted into the client area, y up.
class CTestPageWnd : public CWnd {
protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        dc.SetMapMode(MM_ISOTROPIC);
        dc.SetWindowExt(2100, 2970);
        dc.SetViewportExt(client.Width(), -client.Height());
        DrawTestPage(&dc);
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestPageWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// The page on paper, with the raw job calls, in 0.1 mm from the printable area's top left.
BOOL PrintTestPage()
{
    CPrintDialog dlg(FALSE);
    if (!dlg.GetDefaults())
        return FALSE;
    CDC dc;
    dc.Attach(dlg.GetPrinterDC());
    BOOL bDone = dc.StartDoc("GDI-Testseite") > 0 && dc.StartPage() > 0;
    if (bDone) {
        dc.SetMapMode(MM_LOMETRIC);
        DrawTestPage(&dc);
        bDone = dc.EndPage() > 0 && dc.EndDoc() > 0;
    }
    dc.DeleteDC();
    return bDone;
}

class CTestPageApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        if (CString(m_lpCmdLine).Find("drucken") >= 0) {
            m_nExitCode = PrintTestPage() ? 0 : 1;
            return FALSE;
        }
        auto* pWnd = new CTestPageWnd;
        if (!pWnd->CreateEx(0, NULL, "GDI-Testseite", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 700, 990, NULL, NULL))
            return FALSE;
        m_pMainWnd = pWnd;
        return TRUE;
    }
    int ExitInstance() override { return m_nExitCode ? m_nExitCode : CWinApp::ExitInstance(); }

private:
    int m_nExitCode = 0;
};

CTestPageApp theApp;

} // namespace
