/*
 * Provides the drawing steps the forms share. A font holder creates one font per role and gives
 * the DC back its earlier font when it goes. Text columns are each narrowed to their area and kept
 * left of taken boxes. The contact and bank blocks draw a blue heading, then their lines through
 * TextColumn.
 */
#include "render/FormDrawing.h"

#include "render/FormAreas.h"
#include "render/FormStateWrites.h"
#include "render/InvoiceForm.h"
#include "shell/base/VaroState.h"

namespace zentavo {

// Seven rows, in FormFont order. The last one, CopyLabel, has a null face, so the screen fonts
// create no font for that role.
const FormFontSpecs kScreenFontSpecs = {{
    {30, 900, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {18, 900, DEFAULT_PITCH | FF_SWISS, "Arial"},
    {18, 500, DEFAULT_PITCH | FF_SWISS, "Arial"},
    {16, 500, VARIABLE_PITCH | FF_SWISS, "Arial"},
    {35, 900, VARIABLE_PITCH | FF_SWISS, "Times New Roman"},
    {20, 900, VARIABLE_PITCH | FF_SWISS, "Arial"},
    {0, 0, 0, nullptr},
}};

COLORREF HeaderLineColour(const InvoiceForm& form)
{
    // The BYTE casts keep each part's low byte: a red part of 300 becomes 44.
    return RGB(BYTE(form.m_nHeaderRed), BYTE(form.m_nHeaderGreen), BYTE(form.m_nHeaderBlue));
}

CFormFonts::CFormFonts(CDC* pDC, const FormFontSpecs& specs) : m_pDC(pDC)
{
    for (int i = 0; i < kFormFontRoles; ++i) {
        const FormFontSpec& spec = specs[size_t(i)];
        if (spec.pszFace)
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
    // Only the first Use records the DC's font. Later calls in the same holder do not overwrite
    // it, so the destructor restores the font the DC had before this holder began.
    if (!m_bSelected) {
        m_pPreviousFont = pPrevious;
        m_bSelected = TRUE;
    }
    m_pDC->SetBkMode(TRANSPARENT);
    m_pDC->SetTextColor(crText);
}

void TextColumn(CDC* pDC, int x, const int* pY, const CString* pTexts, int nCount, const RECT& rectArea,
                const std::vector<RECT>& taken)
{
    // Each line gets its own area, narrowed only by taken boxes on that line's row.
    for (int i = 0; i < nCount; ++i)
        TextInArea(pDC, AreaLeftOfTaken(pDC, rectArea, x, pY[i], pTexts[i], taken), x, pY[i], pTexts[i]);
}

void DrawLabelBitmap(CDC* pDC, UINT nIDBitmap, int x, int y)
{
    CBitmap bitmap;
    // A bitmap resource that cannot be loaded draws nothing.
    if (!bitmap.LoadBitmap(nIDBitmap))
        return;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    CDC memoryDC;
    memoryDC.CreateCompatibleDC(pDC);
    CBitmap* pPrevious = memoryDC.SelectObject(&bitmap);
    pDC->BitBlt(x, y, info.bmWidth, info.bmHeight, &memoryDC, 0, 0, SRCCOPY);
    // The old bitmap is put back into the memory DC before the DC and the bitmap are deleted.
    memoryDC.SelectObject(pPrevious);
    memoryDC.DeleteDC();
    bitmap.DeleteObject();
}

void DrawInkBitmap(CDC* pDC, UINT nIDGrey, UINT nIDFramed, int x, int y)
{
    // Any value other than "Aus" or "Ein" draws neither bitmap.
    if (g_strSaveInk == "Aus")
        DrawLabelBitmap(pDC, nIDGrey, x, y);
    else if (g_strSaveInk == "Ein")
        DrawLabelBitmap(pDC, nIDFramed, x, y);
}

void DrawLogoAt(InvoiceForm& form, CDC* pDC, CPoint ptCorner)
{
    if (g_strShowLogo != "Ein")
        return;
    form.m_dibLogo.ApplyPalette(pDC, FALSE);
    // The size is taken first because Draw uses m_sizeLogo.
    TakeLogoSize(form);
    form.m_dibLogo.Draw(pDC, ptCorner, form.m_sizeLogo);
}

namespace {

void DrawHeadedLines(CDC* pDC, CFormFonts& fonts, FormFont font, int x, const int* pY, LPCTSTR pszHeading,
                     const CString* pLines, int nCount, const RECT& rectArea, const std::vector<RECT>& taken)
{
    // The heading sits at pY[0] and is not kept to the area; the lines start at pY[1].
    fonts.Use(font, kFormBlue);
    pDC->TextOut(x, pY[0], pszHeading);
    // The same font is selected again in black for the lines.
    fonts.Use(font);
    TextColumn(pDC, x, pY + 1, pLines, nCount, rectArea, taken);
}

} // namespace

void DrawContactBlock(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, FormFont font, int x, const int (&y)[7],
                      const RECT& rectArea, const std::vector<RECT>& taken)
{
    // Six lines against the seven y values, whose first one belongs to the heading.
    const CString lines[] = {form.m_strCompanyNameLine,  form.m_strCompanyStreetLine, form.m_strCompanyTownLine,
                             form.m_strCompanyPhoneLine, form.m_strCompanyMobileLine, form.m_strCompanyEmailLine};
    DrawHeadedLines(pDC, fonts, font, x, y, "Kontakt:", lines, 6, rectArea, taken);
}

void DrawBankBlock(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, FormFont font, int x, const int (&y)[4],
                   const RECT& rectArea, const std::vector<RECT>& taken)
{
    const CString lines[] = {form.m_strBankNameLine, form.m_strBicLine, form.m_strIbanLine};
    DrawHeadedLines(pDC, fonts, font, x, y, "Bankverbindung:", lines, 3, rectArea, taken);
}

}  // namespace zentavo
