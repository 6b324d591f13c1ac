// What the forms draw stays in its place: a text too long for its column or area is narrowed until
// it fits, and only one that would need less than about 60 % of its width is cut at the edge; the
// letterhead's line is cut at the sheet's edge as it is; the forms' own texts that fit stand as placed.
#include "FormViewFixture.h"

#include "platform/gdi/afximagedc.h"

#include <functional>

using namespace zentavo;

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
    std::function<void(CFormHostView&, const CString&)> fill;   // puts the long text in its place
    int nLeft;                                               // the area it is clipped to
    int nRight;
};

const ClipCase kClipCases[] = {
    {"Description", 1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strDescLine1[0] = s; }, -240, 40},
    {"SecondDescriptionLine", 1, 1,
     [](CFormHostView& v, const CString& s) {
         v.m_form.m_strDescLine2[0] = s;
         v.m_dlgManualEntry.m_nDescLineLen[0][1] = 5;
     },
     -240, 40},
    {"QuantityAndUnit", 1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strQtyUnit[1] = s; }, -498, -385},
    {"UnitPrice", 1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strUnitPrice[2] = s; }, -385, -250},
    {"LinePrice", 1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strLinePrice[0] = s; }, 40, 198},
    {"PageTwoDescription", 1, 2, [](CFormHostView& v, const CString& s) { v.m_form.m_strDescLine1[13] = s; }, -240, 40},
    {"ArchivedDescription", 0, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strDescLine1[1] = s; }, -240, 40},
    {"CustomerName", 1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strCustomerName = s; }, -498, -100},
    {"ArchivedTaxLine", 0, 1, [](CFormHostView&, const CString& s) { g_strTaxLine = s; }, -95, 185},
    {"CompanyName", 1, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strCompanyNameLine = s; }, -498, 20},
    {"Iban", 1, 2, [](CFormHostView& v, const CString& s) { v.m_form.m_strIbanLine = s; }, -498, 20},
    {"GrossAmount", 1, 1, [](CFormHostView&, const CString& s) { g_strGrossTotal = s; }, 20, 198},
    {"HeaderLine", 1, 1, [](CFormHostView&, const CString& s) { g_strHeaderLineShown = s; }, -498, 198},
    {"ArchivedNumberLineInThePageTwoHeader", 0, 2, [](CFormHostView&, const CString& s) { g_strInvoiceNumberLine = s; },
     -498, 198},
    {"BackupStateValue", 6, 1, [](CFormHostView&, const CString& s) { g_strBackupState = s; }, 206, 499},
    {"LetterAddress", 2, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strCustomerTown = s; }, -498, -100},
    {"LetterNumberLine", 3, 1, [](CFormHostView&, const CString& s) { g_strInvoiceNumberLine = s; }, -95, 185},
    {"LetterTotal", 4, 1, [](CFormHostView&, const CString& s) { g_strReminderTotal = s; }, -198, 198},
    {"LetterBankName", 5, 1, [](CFormHostView& v, const CString& s) { v.m_form.m_strBankNameLine = s; }, -498, 198},
};

class FormClip : public FormViewFixture, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(FormClip, ALongTextIsClippedToItsArea)
{
    const ClipCase& c = GetParam();
    FillInvoice();
    FillReminderValues();
    g_nFormMode = c.nFormMode;
    m_pView->m_form.m_nShownPage = c.nShownPage;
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
        // Cut at its narrowest; the letterhead's line as it is.
        EXPECT_EQ(call.font.lfWidth == 0, std::string(c.pszName) == "HeaderLine");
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
    m_pView->m_form.m_strLinePrice[0] = "88888,88 €";
    const std::vector<COLORREF> priceAlone = Pixels(*PaintImage(), 40, 160, 198, 120);
    m_pView->m_form.m_strDescLine1[0] = LongText("Schleifpapier Körnung 120 bis die ", 300);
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
    m_pView->m_form.m_strCompanyNameLine = LongText("Holzhandel Körner ", 1 << 20);
    auto pDC = PaintImage();
    EXPECT_EQ(Pixels(*pDC, 20, -300, 500, -330), without);
    EXPECT_LT(RightmostInk(*pDC, -498, -310, 190, -326), 20);   // left of the sheet's frame
}

// The longest letterhead and bank lines beside every option text: each line ends left of the
// option text on its row, on both pages, so no text is drawn over another.
TEST_F(FormPlaces, ContactAndBankLinesEndLeftOfTheOptionTexts)
{
    FillInvoice();
    m_pView->m_form.m_strCompanyPhoneLine = "Telefon:  07681 1234 / 07681 5678 (Zentrale)";
    m_pView->m_form.m_strCompanyMobileLine = "Mobil:  0170 1234567 / 0171 7654321 (Außendienst)";
    m_pView->m_form.m_strCompanyEmailLine = "E - Mail:  buchhaltung.rechnungswesen@holzhandel-koerner-waldkirch.example";
    m_pView->m_form.m_strBankNameLine = "Sparkasse Waldkirch-Emmendingen Hauptstelle am Marktplatz";
    const CFormHostView& view = *m_pView;
    const CString lines[] = {view.m_form.m_strCompanyNameLine,  view.m_form.m_strCompanyStreetLine, view.m_form.m_strCompanyTownLine,
                             view.m_form.m_strCompanyPhoneLine, view.m_form.m_strCompanyMobileLine, view.m_form.m_strCompanyEmailLine,
                             view.m_form.m_strBankNameLine,     view.m_form.m_strBicLine,           view.m_form.m_strIbanLine};
    const char* const options[] = {"Rechnungsdatum ist Lieferdatum.", "ohne Abzüge", "Wir bedanken uns für Ihren Einkauf.",
                                   "Bitte überweisen Sie den Rechnungsbetrag mit Angabe der",
                                   "Rechnungsnummer auf das unten angegebene Konto."};
    for (int nPage : {1, 2}) {
        m_pView->m_form.m_nShownPage = nPage;
        const Calls calls = Paint();
        int nLinesDrawn = 0;
        for (const CString& strLine : lines) {
            for (const AFX_DC_CALL& line : TextCalls(calls, strLine)) {
                ++nLinesDrawn;
                const CRect drawn(std::max(line.rectDevice.left, line.rectClip.left), line.rectDevice.top,
                                  std::min(line.rectDevice.right, line.rectClip.right), line.rectDevice.bottom);
                for (const char* pszOption : options) {
                    const CRect& option = TextCall(calls, pszOption).rectDevice;
                    const bool bSameRow = option.top < drawn.bottom && drawn.top < option.bottom;
                    EXPECT_FALSE(bSameRow && drawn.right > option.left) << (LPCTSTR)strLine << " / " << pszOption;
                }
            }
        }
        EXPECT_GT(nLinesDrawn, 2) << nPage;
    }
}

// The columns have room for the largest amounts the entry dialog lets through.
TEST_F(FormPlaces, TheLargestAmountsAreDrawnWhole)
{
    FillInvoice();
    m_pView->m_form.m_strUnitPrice[0] = "-999999999,99 €";
    m_pView->m_form.m_strLinePrice[0] = "-999999999,99 €";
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

// The forms' own texts that fit stand as placed, not clipped.
TEST_F(FormPlaces, FixedTextsThatFitAreNotClipped)
{
    FillInvoice();
    for (auto [nMode, pszText] : {std::pair{1, "RECHNUNG"}, std::pair{1, "Preis (Netto)"}}) {
        g_nFormMode = nMode;
        EXPECT_FALSE(TextCall(Paint(), pszText).bClipped) << pszText;
    }
}

// The widest first print line the entry dialog's description edit takes (150 dialog units of
// "MS Shell Dlg" 8, less its borders): capital Ws.
CString WidestPrintLine()
{
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(1920, 1080));
    CFont font;
    font.CreateFont(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "MS Shell Dlg");
    CFont* pPrevious = dc.SelectObject(&font);
    CString strLine;
    while (dc.GetTextExtent(strLine + "W").cx <= 150 * 6 / 4 - 8)
        strLine += "W";
    dc.SelectObject(pPrevious);
    return strLine;
}

struct WholeCase {
    const char* pszName;
    int nFormMode;
    int nShownPage;
    std::function<void(CFormHostView&)> fill;
    const char* pszText;   // null: the widest print line
    int nLeft;             // the area it is kept to
    int nRight;
    bool bNarrowed;        // does not fit as it is in the 1000 x 1000 view
};

void LongName(CFormHostView& view)
{
    view.m_form.m_strCustomerName = kLongCustomerName;
}

void TwoFullPrintLines(CFormHostView& view)
{
    view.m_form.m_strDescLine1[0] = "KETTENSCHALTWERK SHIMANO DEORE";
    view.m_form.m_strDescLine2[0] = "ZENTRIERUNG UND SPEICHENWECHSEL";
    view.m_dlgManualEntry.m_nDescLineLen[0][1] = 32;
}

void WidestPrintLines(CFormHostView& view)
{
    view.m_form.m_strDescLine1[0] = view.m_form.m_strDescLine2[0] = view.m_form.m_strDescLine1[13] = WidestPrintLine();
    view.m_dlgManualEntry.m_nDescLineLen[0][1] = view.m_form.m_strDescLine2[0].GetLength() + 1;
}

void Nothing(CFormHostView&) {}

const WholeCase kWholeCases[] = {
    {"InvoiceCustomerName", 1, 1, LongName, kLongCustomerName, -498, -100, true},
    {"ArchivedCustomerName", 0, 1, LongName, kLongCustomerName, -498, -100, true},
    {"ReminderCustomerName", 2, 1, LongName, kLongCustomerName, -498, -100, true},
    {"FirstDunningCustomerName", 3, 1, LongName, kLongCustomerName, -498, -100, true},
    {"SecondDunningCustomerName", 4, 1, LongName, kLongCustomerName, -498, -100, true},
    {"LastDunningCustomerName", 5, 1, LongName, kLongCustomerName, -498, -100, true},
    {"FirstPrintLine", 1, 1, TwoFullPrintLines, "KETTENSCHALTWERK SHIMANO DEORE", -240, 40, true},
    {"SecondPrintLine", 1, 1, TwoFullPrintLines, "ZENTRIERUNG UND SPEICHENWECHSEL", -240, 40, true},
    {"WidestPrintLine", 1, 1, WidestPrintLines, nullptr, -240, 40, true},
    {"WidestPrintLineOnPageTwo", 1, 2, WidestPrintLines, nullptr, -240, 40, true},
    {"FirstDunningRequest", 3, 1, Nothing,
     "Hiermit fordern wir Sie nachdrücklich auf, bis zum Fälligkeitsdatum den noch offenen Betrag auf", -498, 198, false},
    {"ReminderRequest", 2, 1, Nothing,
     "Sollten Sie inzwischen gezahlt haben, so betrachten Sie dieses Schreiben als gegenstandslos.", -498, 198, false},
    {"LastDunningRequest", 5, 1, Nothing,
     "das gerichtliche Mahnverfahren eingeleitet. Alle anfallenden Kosten sind dann von Ihnen zu tragen.", -498, 198, true},
    {"ManagementCaption", 0, 1, Nothing, "Formular: Rechnung - Verwalten", 206, 499, false},
    {"ManagementFormCaption", 6, 1, Nothing, "Formular: Rechnung - Verwalten", 206, 499, false},
};

class FormWhole : public FormViewFixture, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(FormWhole, ATextTooLongForItsAreaIsDrawnWholeInsideIt)
{
    const WholeCase& c = GetParam();
    FillInvoice();
    FillReminderValues();
    g_nFormMode = c.nFormMode;
    m_pView->m_form.m_nShownPage = c.nShownPage;
    c.fill(*m_pView);
    const CString strText = c.pszText ? CString(c.pszText) : WidestPrintLine();
    const std::vector<AFX_DC_CALL> calls = TextCalls(Paint(), strText);
    ASSERT_FALSE(calls.empty()) << (LPCTSTR)strText;
    for (const AFX_DC_CALL& call : calls) {
        EXPECT_TRUE(call.bClipped);
        EXPECT_EQ(call.rectClip, DeviceArea(c.nLeft, c.nRight));
        EXPECT_GE(call.rectDevice.left, call.rectClip.left);
        EXPECT_LE(call.rectDevice.right, call.rectClip.right);
        EXPECT_EQ(call.font.lfWidth != 0, c.bNarrowed);
    }
    // Fonts come in whole pixels, so a text's width is not the same share of the form at every
    // window size: it is whole at each.
    for (const CSize size : {CSize(1920, 1080), CSize(1366, 768), CSize(1280, 1024), CSize(800, 600), CSize(640, 480)}) {
        ResizeView(size.cx, size.cy);
        for (const AFX_DC_CALL& call : TextCalls(Paint(), strText)) {
            EXPECT_TRUE(call.bClipped) << size.cx;
            EXPECT_GE(call.rectDevice.left, call.rectClip.left) << size.cx;
            EXPECT_LE(call.rectDevice.right, call.rectClip.right) << size.cx;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, FormWhole, ::testing::ValuesIn(kWholeCases),
                         [](const ::testing::TestParamInfo<WholeCase>& info) { return std::string(info.param.pszName); });

}  // namespace
