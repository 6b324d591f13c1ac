// What every form shares on screen and on paper: the colours, the text alignments, the font roles
// a form creates together, columns of texts, the label-bitmap step, the logo step and the contact
// and bank blocks. Positions are in the units the form has set.
#pragma once

#include "platform/afx.h"

#include <array>
#include <vector>

namespace zentavo {

struct InvoiceForm;

constexpr COLORREF kFormBlack = 0x00000000;
constexpr COLORREF kFormCaptionColour = 0x00FFD600;
constexpr COLORREF kFormBlue = 0x00FF0000;
constexpr COLORREF kFormRed = 0x000000FF;
constexpr COLORREF kFormGreen = 0x0000FF00;

constexpr UINT kAlignLeftTop = TA_LEFT | TA_TOP;
constexpr UINT kAlignLeftBaseline = TA_LEFT | TA_BASELINE;
constexpr UINT kAlignRightBaseline = TA_RIGHT | TA_BASELINE;
constexpr UINT kAlignCentreBaseline = TA_CENTER | TA_BASELINE;

// The header line's colour from the low bytes of the form's three parts.
COLORREF HeaderLineColour(const InvoiceForm& form);

enum class FormFont { Title, Head, Body, Small, HeaderLine, Panel, CopyLabel };
constexpr int kFormFontRoles = 7;

// One role's font; a form that has no such role leaves the face null.
struct FormFontSpec {
    int nHeight;
    int nWeight;
    BYTE nPitchAndFamily;
    LPCTSTR pszFace;
};
using FormFontSpecs = std::array<FormFontSpec, kFormFontRoles>;   // indexed by FormFont

// The fonts of the screen forms: cell heights in form units.
extern const FormFontSpecs kScreenFontSpecs;

// The fonts of one block or page, created together; the DC gets its own font back before they go.
class CFormFonts {
public:
    explicit CFormFonts(CDC* pDC, const FormFontSpecs& specs = kScreenFontSpecs);
    ~CFormFonts();
    CFormFonts(const CFormFonts&) = delete;
    CFormFonts& operator=(const CFormFonts&) = delete;

    // Selects the font with a transparent text background and sets the text colour.
    void Use(FormFont font, COLORREF crText = kFormBlack);

private:
    CDC* m_pDC;
    CFont m_fonts[kFormFontRoles];
    CFont* m_pPreviousFont = nullptr;
    BOOL m_bSelected = FALSE;
};

// One text per line at x, each on its own y, each kept to the area and left of the taken boxes.
void TextColumn(CDC* pDC, int x, const int* pY, const CString* pTexts, int nCount, const RECT& rectArea,
                const std::vector<RECT>& taken = {});

// The bitmap resource copied at its pixel size with (x, y) as its lower-left corner, in the
// DC's logical units.
void DrawLabelBitmap(CDC* pDC, UINT nIDBitmap, int x, int y);
// The grey variant with ink saving "Aus", the framed white one with "Ein", neither otherwise.
void DrawInkBitmap(CDC* pDC, UINT nIDGrey, UINT nIDFramed, int x, int y);

// The logo hanging from its corner when it is to be shown; sets m_sizeLogo.
void DrawLogoAt(InvoiceForm& form, CDC* pDC, CPoint ptCorner);

// "Kontakt:" in blue over the six letterhead lines, and "Bankverbindung:" over the three bank
// lines; the first y is the heading's, the others the lines', which are kept to the area and
// left of the taken boxes on their rows.
void DrawContactBlock(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, FormFont font, int x, const int (&y)[7],
                      const RECT& rectArea, const std::vector<RECT>& taken = {});
void DrawBankBlock(const InvoiceForm& form, CDC* pDC, CFormFonts& fonts, FormFont font, int x, const int (&y)[4],
                   const RECT& rectArea, const std::vector<RECT>& taken = {});

}  // namespace zentavo
