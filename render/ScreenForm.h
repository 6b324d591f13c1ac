// What every form block on screen shares: the six font roles, the colours, the text alignments,
// the label-bitmap and logo steps and the status panel. Positions are form units.
#pragma once

#include "platform/afx.h"

class CVaroView;

constexpr COLORREF kFormBlack = 0x00000000;
constexpr COLORREF kFormCaptionColour = 0x00FFD600;
constexpr COLORREF kFormBlue = 0x00FF0000;
constexpr COLORREF kFormRed = 0x000000FF;

constexpr UINT kAlignLeftTop = TA_LEFT | TA_TOP;
constexpr UINT kAlignLeftBaseline = TA_LEFT | TA_BASELINE;
constexpr UINT kAlignRightBaseline = TA_RIGHT | TA_BASELINE;
constexpr UINT kAlignCentreBaseline = TA_CENTER | TA_BASELINE;

// The header line's colour from the low bytes of the view's three parts.
COLORREF HeaderLineColour(const CVaroView& view);

enum class FormFont { Title, Head, Body, Small, HeaderLine, Panel };

// The six fonts of one block, created together; the DC gets its own font back before they go.
class CFormFonts {
public:
    explicit CFormFonts(CDC* pDC);
    ~CFormFonts();
    CFormFonts(const CFormFonts&) = delete;
    CFormFonts& operator=(const CFormFonts&) = delete;

    // Selects the font with a transparent text background and sets the text colour.
    void Use(FormFont font, COLORREF crText = kFormBlack);

private:
    CDC* m_pDC;
    CFont m_fonts[6];
    CFont* m_pPreviousFont = nullptr;
    BOOL m_bSelected = FALSE;
};

// One text per line at x, each on its own y; each clipped to *pArea when there is one.
void TextColumn(CDC* pDC, int x, const int* pY, const CString* pTexts, int nCount, const RECT* pArea = nullptr);

// The bitmap resource copied at its pixel size with (x, y) as its lower-left corner on screen.
void DrawLabelBitmap(CDC* pDC, UINT nIDBitmap, int x, int y);
// The grey variant with ink saving "Aus", the framed white one with "Ein", neither otherwise.
void DrawInkBitmap(CDC* pDC, UINT nIDGrey, UINT nIDFramed, int x, int y);

// The logo hanging from m_ptLogoScreen when it is to be shown; sets m_sizeLogo.
void DrawLogo(CVaroView& view, CDC* pDC);

// "Kontakt:" in blue over the six letterhead lines, and "Bankverbindung:" over the three bank
// lines, 15 units apart below their heading, inside the area.
void DrawContactBlock(const CVaroView& view, CDC* pDC, CFormFonts& fonts, FormFont font, int x, int yHeading,
                      const RECT& rectArea);
void DrawBankBlock(const CVaroView& view, CDC* pDC, CFormFonts& fonts, FormFont font, int x, int yHeading,
                   const RECT& rectArea);

// Backup state, invoice saving and copies in blue on the side panel, in the alignment set.
void DrawStatusPanel(const CVaroView& view, CDC* pDC, CFormFonts& fonts);

// The guide's lines in blue at x 220; the flag that made it due is cleared.
void DrawWorkflowGuide(CDC* pDC, CFormFonts& fonts, const int* pY, const CString* pLines, int nCount);
