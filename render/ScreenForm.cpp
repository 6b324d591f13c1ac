#include "render/ScreenForm.h"

#include "render/FormAreas.h"
#include "render/FormStateWrites.h"
#include "shell/VaroView.h"

namespace {

struct FontSpec {
    int nHeight;
    int nWeight;
    BYTE nPitchAndFamily;
    LPCTSTR pszFace;
};

// Indexed by FormFont.
constexpr FontSpec kFontSpecs[] = {
    {30, 900, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {18, 900, DEFAULT_PITCH | FF_SWISS, "Arial"},
    {18, 500, DEFAULT_PITCH | FF_SWISS, "Arial"},
    {16, 500, VARIABLE_PITCH | FF_SWISS, "Arial"},
    {35, 900, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {20, 900, VARIABLE_PITCH | FF_SWISS, "Arial"},
};

} // namespace

COLORREF HeaderLineColour(const CVaroView& view)
{
    return RGB(BYTE(view.m_nHeaderRed), BYTE(view.m_nHeaderGreen), BYTE(view.m_nHeaderBlue));
}

CFormFonts::CFormFonts(CDC* pDC) : m_pDC(pDC)
{
    for (int i = 0; i < 6; ++i) {
        const FontSpec& spec = kFontSpecs[i];
        m_fonts[i].CreateFont(spec.nHeight, 0, 0, 0, spec.nWeight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, spec.nPitchAndFamily,
                              spec.pszFace);
    }
}

CFormFonts::~CFormFonts()
{
    if (m_bSelected)
        m_pDC->SelectObject(m_pPreviousFont);
}

void CFormFonts::Use(FormFont font, COLORREF crText)
{
    CFont* pPrevious = m_pDC->SelectObject(&m_fonts[int(font)]);
    if (!m_bSelected) {
        m_pPreviousFont = pPrevious;
        m_bSelected = TRUE;
    }
    m_pDC->SetBkMode(TRANSPARENT);
    m_pDC->SetTextColor(crText);
}

void TextColumn(CDC* pDC, int x, const int* pY, const CString* pTexts, int nCount, const RECT* pArea)
{
    for (int i = 0; i < nCount; ++i) {
        if (pArea)
            TextInArea(pDC, *pArea, x, pY[i], pTexts[i]);
        else
            pDC->TextOut(x, pY[i], pTexts[i]);
    }
}

void DrawLabelBitmap(CDC* pDC, UINT nIDBitmap, int x, int y)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nIDBitmap))
        return;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    CDC memoryDC;
    memoryDC.CreateCompatibleDC(pDC);
    CBitmap* pPrevious = memoryDC.SelectObject(&bitmap);
    pDC->BitBlt(x, y, info.bmWidth, info.bmHeight, &memoryDC, 0, 0, SRCCOPY);
    memoryDC.SelectObject(pPrevious);
    memoryDC.DeleteDC();
    bitmap.DeleteObject();
}

void DrawInkBitmap(CDC* pDC, UINT nIDGrey, UINT nIDFramed, int x, int y)
{
    if (g_strSaveInk == "Aus")
        DrawLabelBitmap(pDC, nIDGrey, x, y);
    else if (g_strSaveInk == "Ein")
        DrawLabelBitmap(pDC, nIDFramed, x, y);
}

void DrawLogo(CVaroView& view, CDC* pDC)
{
    if (g_strShowLogo != "Ein")
        return;
    view.m_dibLogo.ApplyPalette(pDC, FALSE);
    TakeLogoSize(view);
    view.m_dibLogo.Draw(pDC, view.m_ptLogoScreen, view.m_sizeLogo);
}

namespace {

void DrawHeadedLines(CDC* pDC, CFormFonts& fonts, FormFont font, int x, int yHeading, LPCTSTR pszHeading,
                     const CString* pLines, int nCount, const RECT& rectArea)
{
    fonts.Use(font, kFormBlue);
    pDC->TextOut(x, yHeading, pszHeading);
    fonts.Use(font);
    for (int i = 0; i < nCount; ++i)
        TextInArea(pDC, rectArea, x, yHeading - 15 * (i + 1), pLines[i]);
}

} // namespace

void DrawContactBlock(const CVaroView& view, CDC* pDC, CFormFonts& fonts, FormFont font, int x, int yHeading,
                      const RECT& rectArea)
{
    const CString lines[] = {view.m_strCompanyNameLine,  view.m_strCompanyStreetLine, view.m_strCompanyTownLine,
                             view.m_strCompanyPhoneLine, view.m_strCompanyMobileLine, view.m_strCompanyEmailLine};
    DrawHeadedLines(pDC, fonts, font, x, yHeading, "Kontakt:", lines, 6, rectArea);
}

void DrawBankBlock(const CVaroView& view, CDC* pDC, CFormFonts& fonts, FormFont font, int x, int yHeading,
                   const RECT& rectArea)
{
    const CString lines[] = {view.m_strBankNameLine, view.m_strBicLine, view.m_strIbanLine};
    DrawHeadedLines(pDC, fonts, font, x, yHeading, "Bankverbindung:", lines, 3, rectArea);
}

void DrawStatusPanel(const CVaroView& view, CDC* pDC, CFormFonts& fonts)
{
    fonts.Use(FormFont::Panel, kFormBlue);
    CString strCopies;
    strCopies.Format("%d", view.m_nCopies);
    static const int kY[] = {-300, -350, -400};
    const CString labels[] = {"Datensicherung:", "Rechnungen speichern:", "Anzahl Ausdrucke:"};
    const CString values[] = {g_strBackupState, g_strSaveInvoices, strCopies};
    for (int i = 0; i < 3; ++i) {
        pDC->TextOut(220, kY[i], labels[i]);
        TextInArea(pDC, kScreenFormAreas.rectSidePanel, 430, kY[i], values[i]);
    }
}

void DrawWorkflowGuide(CDC* pDC, CFormFonts& fonts, const int* pY, const CString* pLines, int nCount)
{
    fonts.Use(FormFont::Panel, kFormBlue);
    TextColumn(pDC, 220, pY, pLines, nCount);
    g_strPrintFinished = "NO";
}
