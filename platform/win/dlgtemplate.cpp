/*
 * Keeps a process-wide table of dialog templates by id and turns a template's font and dialog-unit
 * geometry into Qt fonts and pixels. Registration stores pointers into the caller's tables, so
 * those tables must outlive every lookup. AfxGetTemplateBaseUnits takes the pinned values when the
 * face and size match a known normal-weight font, and otherwise measures the font that
 * AfxTemplateFont builds. AfxDialogUnitsToPixels then scales x by the base width over 4 and y by
 * the base height over 8.
 */
#include "platform/win/afxdlgbridge_p.h"

#include "platform/core/afxcodepage.h"
#include "platform/core/afxfontface.h"

#include <QFontMetrics>
#include <QString>

#include <cstdlib>
#include <map>

namespace {
// A function-local static is built on first use, so registrations made during other files' static
// start-up still find it; being a std::map, it iterates in ascending id order.
std::map<UINT, const AFX_DLGTEMPLATE*>& Registry()
{
    static std::map<UINT, const AFX_DLGTEMPLATE*> registry;
    return registry;
}

struct PinnedBaseUnits {
    const char* face;
    WORD pointSize;
    int cx, cy;
};

// Windows' base units at 96 dpi for the dialog fonts whose values are known.
const PinnedBaseUnits kPinned[] = {
    {"MS Shell Dlg", 8, 6, 13},
    {"MS Shell Dlg 2", 8, 6, 13},
    {"MS Sans Serif", 8, 6, 13},
    {"Microsoft Sans Serif", 8, 6, 13},
    {"Tahoma", 8, 6, 13},
    {"Segoe UI", 9, 7, 15},
};

// As the kernel's MulDiv: the exact product, rounded half away from zero.
int RoundedMulDiv(int number, int numerator, int denominator)
{
    // The product is taken in 64 bits so number times numerator cannot overflow before the
    // division.
    long long product = (long long)number * numerator;
    long long divisor = denominator;
    // The divisor is made positive so the rounding below only has to look at the product's sign.
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    // Halves round away from zero: RoundedMulDiv(8, 96, 72) is (768 + 36) / 72 = 11, and
    // RoundedMulDiv(-3, 6, 4) is -((18 + 2) / 4) = -5 for the exact -4.5.
    return int(product >= 0 ? (product + divisor / 2) / divisor : -((-product + divisor / 2) / divisor));
}
} // namespace

void AfxRegisterDialogTemplates(const AFX_DLGTEMPLATE* pTemplates, size_t nCount)
{
    // Each element's address is stored under its nID, so a later table with the same id replaces
    // the earlier entry.
    for (size_t i = 0; i < nCount; ++i)
        Registry()[pTemplates[i].nID] = &pTemplates[i];
}

const AFX_DLGTEMPLATE* AfxFindDialogTemplate(UINT nIDTemplate)
{
    auto it = Registry().find(nIDTemplate);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<const AFX_DLGTEMPLATE*> AfxRegisteredDialogTemplates()
{
    std::vector<const AFX_DLGTEMPLATE*> templates;
    for (const auto& [nID, pTemplate] : Registry())
        templates.push_back(pTemplate);
    return templates;
}

QFont AfxTemplateFont(const AFX_DLGTEMPLATE& tmpl)
{
    const CString face = AfxMapFontFace(tmpl.pszFaceName);
    QFont font(QString::fromStdU16String(AfxCp1252ToUtf16(face.str())));
    // A zero point size counts as 8, which becomes 8 * 96 / 72 = 10.67, rounded to 11 pixels; a
    // pixel size keeps the font independent of the screen's dpi.
    font.setPixelSize(RoundedMulDiv(tmpl.wPointSize ? tmpl.wPointSize : 8, 96, 72));
    // A zero weight keeps Qt's default; any other value is cast straight to QFont::Weight.
    if (tmpl.wWeight)
        font.setWeight(QFont::Weight(tmpl.wWeight));
    font.setItalic(tmpl.bItalic != FALSE);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

CSize AfxGetTemplateBaseUnits(const AFX_DLGTEMPLATE& tmpl)
{
    const WORD pointSize = tmpl.wPointSize ? tmpl.wPointSize : 8;
    // Weights from 600 up count as bold and skip the pinned table, whose values hold only for
    // normal weight.
    const bool bold = tmpl.wWeight >= 600;
    for (const auto& pin : kPinned)
        if (!bold && pin.pointSize == pointSize && CString(tmpl.pszFaceName ? tmpl.pszFaceName : "MS Shell Dlg").CompareNoCase(pin.face) == 0)
            return CSize(pin.cx, pin.cy);
    // Windows' own measure: the average width of the 52 letters, rounded, and the cell height.
    QFontMetrics metrics(AfxTemplateFont(tmpl));
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Halving the 26-letter average with rounding gives the 52-letter average: 312 pixels gives
    // (12 + 1) / 2 = 6, and 338 gives (13 + 1) / 2 = 7 for 6.5.
    return CSize((letters / 26 + 1) / 2, metrics.height());
}

CRect AfxDialogUnitsToPixels(int x, int y, int cx, int cy, CSize baseUnits)
{
    // Position and size are converted separately, as the dialog manager does.
    const int left = RoundedMulDiv(x, baseUnits.cx, 4);
    // One horizontal unit is a quarter of the base width and one vertical unit an eighth of the
    // base height: with 6 x 13, x = 10 gives 15 and y = 10 gives 130 / 8 = 16.25, rounded to 16.
    const int top = RoundedMulDiv(y, baseUnits.cy, 8);
    // The far edges add the converted size to the converted origin, so a width of 50 units is
    // always 75 pixels at base width 6, whatever the origin rounded to.
    return CRect(left, top, left + RoundedMulDiv(cx, baseUnits.cx, 4), top + RoundedMulDiv(cy, baseUnits.cy, 8));
}
