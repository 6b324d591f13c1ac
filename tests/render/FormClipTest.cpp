// What the forms draw stays in its place: every text that comes from the user, the invoice or the
// data folder is clipped to its column or area; the forms' own texts stand as placed.
#include "FormViewFixture.h"

#include "gdi/afximagedc.h"

#include <functional>

namespace {

// A form unit is a pixel in the fixture's 1000 x 1000 view, y upward from the middle.
CRect DeviceArea(int nLeft, int nRight)
{
    return CRect(nLeft + 500, 500 - 488, nRight + 500, 500 + 488);
}

struct ClipCase {
    const char* pszName;
    int nFormMode;
    int nShownPage;
    std::function<void(CVaroView&, const CString&)> fill;   // puts the long text in its place
    int nLeft;                                               // the area it is clipped to
    int nRight;
};

const ClipCase kClipCases[] = {
    {"Description", 1, 1, [](CVaroView& v, const CString& s) { v.m_strDescLine1[0] = s; }, -240, 40},
    {"SecondDescriptionLine", 1, 1,
     [](CVaroView& v, const CString& s) {
         v.m_strDescLine2[0] = s;
         v.m_dlgManualEntry.m_nDescLineLen[0][1] = 5;
     },
     -240, 40},
    {"QuantityAndUnit", 1, 1, [](CVaroView& v, const CString& s) { v.m_strQtyUnit[1] = s; }, -498, -385},
    {"UnitPrice", 1, 1, [](CVaroView& v, const CString& s) { v.m_strUnitPrice[2] = s; }, -385, -250},
    {"LinePrice", 1, 1, [](CVaroView& v, const CString& s) { v.m_strLinePrice[0] = s; }, 40, 198},
    {"PageTwoDescription", 1, 2, [](CVaroView& v, const CString& s) { v.m_strDescLine1[13] = s; }, -240, 40},
    {"ArchivedDescription", 0, 1, [](CVaroView& v, const CString& s) { v.m_strDescLine1[1] = s; }, -240, 40},
    {"CustomerName", 1, 1, [](CVaroView& v, const CString& s) { v.m_strCustomerName = s; }, -498, -100},
    {"ArchivedTaxLine", 0, 1, [](CVaroView&, const CString& s) { g_strTaxLine = s; }, -95, 185},
    {"CompanyName", 1, 1, [](CVaroView& v, const CString& s) { v.m_strCompanyNameLine = s; }, -498, 20},
    {"Iban", 1, 2, [](CVaroView& v, const CString& s) { v.m_strIbanLine = s; }, -498, 20},
    {"GrossAmount", 1, 1, [](CVaroView&, const CString& s) { g_strGrossTotal = s; }, 20, 198},
    {"HeaderLine", 1, 1, [](CVaroView&, const CString& s) { g_strHeaderLineShown = s; }, -498, 198},
    {"ArchivedNumberLineInThePageTwoHeader", 0, 2, [](CVaroView&, const CString& s) { g_strInvoiceNumberLine = s; },
     -498, 198},
    {"BackupStateValue", 6, 1, [](CVaroView&, const CString& s) { g_strBackupState = s; }, 206, 499},
    {"LetterAddress", 2, 1, [](CVaroView& v, const CString& s) { v.m_strCustomerTown = s; }, -498, -100},
    {"LetterNumberLine", 3, 1, [](CVaroView&, const CString& s) { g_strInvoiceNumberLine = s; }, -95, 185},
    {"LetterTotal", 4, 1, [](CVaroView&, const CString& s) { g_strReminderTotal = s; }, -198, 198},
    {"LetterBankName", 5, 1, [](CVaroView& v, const CString& s) { v.m_strBankNameLine = s; }, -498, 198},
};

class FormClip : public FormViewFixture, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(FormClip, ALongTextIsClippedToItsArea)
{
    const ClipCase& c = GetParam();
    FillInvoice();
    FillReminderValues();
    g_nFormMode = c.nFormMode;
    m_pView->m_nShownPage = c.nShownPage;
    const CString strLong = LongText("Holzhandel Körner 0123456789 ", 2000);
    c.fill(*m_pView, strLong);
    const Calls calls = Paint();
    bool bFound = false;
    for (const AFX_DC_CALL& call : calls) {
        if (call.strCall != "TextOut" || call.strText.Find("Holzhandel Körner 0123456789 Holz") == -1)
            continue;
        bFound = true;
        EXPECT_TRUE(call.bClipped);
        EXPECT_EQ(call.rectClip, DeviceArea(c.nLeft, c.nRight));
    }
    EXPECT_TRUE(bFound);
}

INSTANTIATE_TEST_SUITE_P(Texts, FormClip, ::testing::ValuesIn(kClipCases),
                         [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.pszName); });

class FormPlaces : public FormViewFixture {
protected:
    // The form painted into an image of the view's size; its pixels are read in form units.
    std::unique_ptr<CImageDC> PaintImage()
    {
        auto pDC = std::make_unique<CImageDC>(AFX_DEVICE_DESC::Screen(1000, 1000));
        m_pView->OnDraw(pDC.get());
        return pDC;
    }
    // Pixels of the rectangle, row by row.
    static std::vector<COLORREF> Pixels(CDC& dc, int nLeft, int nTop, int nRight, int nBottom)
    {
        std::vector<COLORREF> pixels;
        for (int y = nTop; y > nBottom; --y) {
            for (int x = nLeft; x < nRight; ++x)
                pixels.push_back(dc.GetPixel(x, y));
        }
        return pixels;
    }
    // The rightmost column of the band with dark ink, or INT_MIN.
    static int RightmostInk(CDC& dc, int nLeft, int nTop, int nRight, int nBottom)
    {
        int nRightmost = INT_MIN;
        for (int y = nTop; y > nBottom; --y) {
            for (int x = nLeft; x < nRight; ++x) {
                if (GetRValue(dc.GetPixel(x, y)) < 100 && x > nRightmost)
                    nRightmost = x;
            }
        }
        return nRightmost;
    }
};

TEST_F(FormPlaces, ADescriptionThatFillsItsFieldEndsLeftOfThePriceColumn)
{
    FillInvoice();
    m_pView->m_strLinePrice[0] = "88888,88 €";
    const std::vector<COLORREF> priceAlone = Pixels(*PaintImage(), 40, 160, 198, 120);
    m_pView->m_strDescLine1[0] = LongText("Schleifpapier Körnung 120 bis die ", 300);
    auto pDC = PaintImage();
    EXPECT_EQ(Pixels(*pDC, 40, 160, 198, 120), priceAlone);
    const int nInkEnd = RightmostInk(*pDC, -240, 155, 80, 138);   // the price begins further right
    EXPECT_LT(nInkEnd, 40);
    EXPECT_GT(nInkEnd, 20);   // the column is used up to its end
}

TEST_F(FormPlaces, AMegabyteCompanyNameStaysOffTheAmountsAndTheStatusPanel)
{
    FillInvoice();
    const std::vector<COLORREF> without = Pixels(*PaintImage(), 20, -300, 500, -330);
    m_pView->m_strCompanyNameLine = LongText("Holzhandel Körner ", 1 << 20);
    auto pDC = PaintImage();
    EXPECT_EQ(Pixels(*pDC, 20, -300, 500, -330), without);
    EXPECT_LT(RightmostInk(*pDC, -498, -310, 190, -326), 20);   // left of the sheet's frame
}

// The columns have room for the largest amounts the entry dialog lets through.
TEST_F(FormPlaces, TheLargestAmountsAreDrawnWhole)
{
    FillInvoice();
    m_pView->m_strUnitPrice[0] = "-999999999,99 €";
    m_pView->m_strLinePrice[0] = "-999999999,99 €";
    g_strGrossTotal = "-47999999999,52 €";
    const Calls calls = Paint();
    for (const char* pszAmount : {"-999999999,99 €", "-47999999999,52 €"}) {
        for (const AFX_DC_CALL& call : TextCalls(calls, pszAmount)) {
            EXPECT_TRUE(call.bClipped) << pszAmount;
            EXPECT_GE(call.rectDevice.left, call.rectClip.left) << pszAmount;
            EXPECT_LE(call.rectDevice.right, call.rectClip.right) << pszAmount;
        }
    }
}

// The forms' own texts are not cut, also where one runs past the sheet as it is placed.
TEST_F(FormPlaces, FixedTextsAreNotClipped)
{
    FillInvoice();
    for (auto [nMode, pszText] : {std::pair{1, "RECHNUNG"}, std::pair{1, "Preis (Netto)"},
                                  std::pair{0, "Formular: Rechnung - Verwalten"},
                                  std::pair{5, "das gerichtliche Mahnverfahren eingeleitet. Alle anfallenden Kosten sind "
                                               "dann von Ihnen zu tragen."}}) {
        g_nFormMode = nMode;
        EXPECT_FALSE(TextCall(Paint(), pszText).bClipped) << pszText;
    }
}

}  // namespace
