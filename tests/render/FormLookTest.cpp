// Every form rendered into an image at a desktop size, and the forms with long texts as their
// window shows them: the images are for looking at, written when ZENTAVO_LOOK_DIR names a
// folder; the test itself only asserts that each form paints.
#include "FormViewFixture.h"

#include "tests/shell/base/BmpBuilder.h"

#include "platform/gdi/afximagedc.h"
#include "platform/test/afxtestlook.h"

#include <cstdlib>

using namespace zentavo;

namespace {

struct LookCase {
    const char* pszName;
    int nFormMode;
    int nShownPage;
};

class FormLook : public FormViewFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    void LoadLogo()
    {
        BmpSpec spec;
        spec.nWidth = 180;
        spec.nHeight = 90;
        std::vector<BYTE> bytes = BuildBmp(spec);
        const size_t nBits = 14 + 40;
        for (size_t i = nBits; i < bytes.size(); ++i) {
            const size_t nPixel = (i - nBits) / 3;
            const int x = int(nPixel % 180);
            const int y = int(nPixel / 180);
            bytes[i] = BYTE((i - nBits) % 3 == 0 ? 120 + y : (i - nBits) % 3 == 1 ? 60 + x / 2 : 30);
        }
        const CString strPath = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Logo.bmp";
        WriteBytes(strPath, bytes);
        CFile file(strPath, CFile::modeRead);
        m_pView->m_form.m_dibLogo.Read(&file);
        g_strShowLogo = "Ein";
    }
};

TEST_P(FormLook, PaintsAtDesktopSize)
{
    const LookCase& c = GetParam();
    ResizeView(1920, 1080);
    FillInvoice();
    g_strHeaderLineShown = "Holzhandel Körner";
    LoadLogo();
    g_nFormMode = c.nFormMode;
    m_pView->m_form.m_nShownPage = c.nShownPage;
    m_pView->m_form.m_nLayout = 1;
    m_pView->m_form.m_strDescLine1[12] = "Dachlatte 30 x 50";
    m_pView->m_form.m_strQtyUnit[12] = "40 m";
    m_pView->m_form.m_strUnitPrice[12] = "1,10 €";
    m_pView->m_form.m_strLinePrice[12] = "44,00 €";
    m_pView->m_dlgManualEntry.m_strDescriptionPage2[0] = "Dachlatte 30 x 50";
    g_strInvoiceNumberLine = "Rechnungsnummer: 1000";
    g_strInvoiceDate = "16.12.2026";
    g_strTaxLine = "Steuernummer: 12/345/67890";
    g_strPrintFinished = "OK";
    g_strReminderPrinted = "OK";
    FillReminderValues();

    CImageDC dc(AFX_DEVICE_DESC::Screen(1920, 1080));
    m_pView->OnDraw(&dc);
    // The side panel's pale yellow stands right of the sheet whatever the form.
    EXPECT_EQ(dc.GetPixel(480, -480), COLORREF(0x00C5FFFF));
    if (const char* pszFolder = std::getenv("ZENTAVO_LOOK_DIR")) {
        const std::string strPath = std::string(pszFolder) + "/" + c.pszName + ".png";
        EXPECT_TRUE(dc.SaveAsPng(strPath.c_str()));
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FormLook,
                         ::testing::Values(LookCase{"invoice_page1", 1, 1}, LookCase{"invoice_page2", 1, 2},
                                           LookCase{"archived_page1", 0, 1}, LookCase{"archived_page2", 0, 2},
                                           LookCase{"payment_reminder", 2, 1}, LookCase{"first_dunning", 3, 1},
                                           LookCase{"second_dunning", 4, 1}, LookCase{"last_dunning", 5, 1},
                                           LookCase{"management", 6, 1}),
                         [](const auto& info) { return std::string(info.param.pszName); });

// The long customer name and two full print lines on the invoice, a dunning letter and the
// management form, as the view's own paint shows them in its window (on an X server when the
// test runs on one).
TEST_F(FormViewFixture, LongTextsInTheFormsWindow)
{
    const char* pszFolder = std::getenv("ZENTAVO_LOOK_DIR");
    if (!pszFolder)
        GTEST_SKIP() << "ZENTAVO_LOOK_DIR names no folder";
    ResizeView(1280, 900);
    FillInvoice();
    FillReminderValues();
    m_pView->m_form.m_strCustomerName = kLongCustomerName;
    m_pView->m_form.m_strDescLine1[0] = "KETTENSCHALTWERK SHIMANO DEORE";
    m_pView->m_form.m_strDescLine2[0] = "ZENTRIERUNG UND SPEICHENWECHSEL";
    m_pView->m_dlgManualEntry.m_nDescLineLen[0][1] = 32;
    for (auto [nMode, pszName] : {std::pair{1, "invoice"}, std::pair{3, "first_dunning"}, std::pair{0, "management"}}) {
        g_nFormMode = nMode;
        const std::string strPath = std::string(pszFolder) + "/window_" + pszName + ".png";
        EXPECT_TRUE(AfxTestSaveWindowPicture(m_pFrame, strPath.c_str()));
    }
}

} // namespace
