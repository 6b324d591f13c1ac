/*
 * Tests the dialog template registry and the conversion from dialog units to pixels. Registered
 * templates are found by ID, each template's font gives its base units, and AfxDialogUnitsToPixels
 * scales by those units, rounding halves up.
 */
#include "platform/afx.h"

#include <gtest/gtest.h>

namespace {
const AFX_DLGITEMTEMPLATE kOkItems[] = {
    {AfxControlClass::Button, 1, "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 10, 20, 50, 14},
};
const AFX_DLGTEMPLATE kProbeTemplates[] = {
    {4711, "Probe", WS_POPUP | WS_CAPTION, 0, 0, 0, 200, 100, 8, 0, FALSE, "MS Shell Dlg", kOkItems, std::size(kOkItems)},
    {4712, nullptr, WS_POPUP | DS_CENTER, 0, 0, 0, 123, 48, 20, 0, FALSE, "Microsoft Sans Serif", nullptr, 0},
};
} // namespace

TEST(DialogTemplate, RegisteredTemplatesAreFoundById)
{
    AfxRegisterDialogTemplates(kProbeTemplates, std::size(kProbeTemplates));
    ASSERT_EQ(AfxFindDialogTemplate(4711), &kProbeTemplates[0]);
    EXPECT_EQ(AfxFindDialogTemplate(4711)->pItems[0].nID, 1u);
    // An ID that was never registered gives null.
    EXPECT_EQ(AfxFindDialogTemplate(4713), nullptr);
}

TEST(DialogTemplate, ShellDialogFontHasWindowsBaseUnits)
{
    // 6 x 13 are the base units that the conversion cases below pass in.
    EXPECT_EQ(AfxGetTemplateBaseUnits(kProbeTemplates[0]), CSize(6, 13));
}

TEST(DialogTemplate, LargerFontsGetLargerMeasuredBaseUnits)
{
    const CSize units = AfxGetTemplateBaseUnits(kProbeTemplates[1]);
    EXPECT_GT(units.cx, 10);
    EXPECT_GT(units.cy, 25);
}

TEST(DialogTemplate, DialogUnitsBecomePixelsAsTheDialogManagerRounds)
{
    struct Case {
        int x, y, cx, cy;
        CRect pixels;
    };
    // x and cx scale by 6/4, y and cy by 13/8, each rounded on its own. For 7, 3, 45, 12: 10.5
    // gives 11, 4.875 gives 5, 67.5 gives 68 and 19.5 gives 20, so right is 11 + 68 = 79 and
    // bottom is 5 + 20 = 25. Converting the right edge itself would give 78.
    const Case cases[] = {
        {0, 0, 4, 8, CRect(0, 0, 6, 13)},
        {50, 0, 50, 14, CRect(75, 0, 150, 23)},      // 14 * 13 / 8 = 22.75
        {1, 1, 1, 1, CRect(2, 2, 4, 4)},            // halves round up
        {160, 187, 150, 23, CRect(240, 304, 465, 341)},
        {7, 3, 45, 12, CRect(11, 5, 79, 25)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxDialogUnitsToPixels(c.x, c.y, c.cx, c.cy, CSize(6, 13)), c.pixels) << c.x << "," << c.y;
}
