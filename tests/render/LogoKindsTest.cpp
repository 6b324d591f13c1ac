// The logo on the invoice form, on screen and on paper, is the same picture whatever kind of
// bitmap holds it: top-down rows and run-length codes come out as the bottom-up file does.
#include "FormViewFixture.h"

#include "tests/shell/base/BmpBuilder.h"

#include "platform/gdi/afximagedc.h"
#include "render/PaperBlocks.h"

#include <QFile>
#include <QTemporaryDir>

using namespace zentavo;

namespace {

// A 40 x 24 picture of bands and blocks in 16 colours.
BmpPicture BandedPicture()
{
    BmpPicture p{40, 24, {}, {}};
    for (int y = 0; y < p.nHeight; ++y)
        for (int x = 0; x < p.nWidth; ++x)
            p.indices.push_back(BYTE((y / 3 + (x < 10 ? 0 : x < 25 ? x : 5)) % 16));
    for (int i = 0; i < 16; ++i)
        p.palette.push_back(RGB(BYTE(15 * i), BYTE(200 - 9 * i), BYTE(40 + 13 * i)));
    return p;
}

struct LogoKind {
    const char* pszName;
    BmpKind kind;
    bool bTopDown;
};

class LogoKinds : public FormViewFixture, public ::testing::WithParamInterface<LogoKind> {
protected:
    void LoadLogoOfKind(BmpKind kind, bool bTopDown)
    {
        const CString strPath = "C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Logo.bmp";
        WriteBytes(strPath, EncodeBmp(BandedPicture(), kind, bTopDown));
        CFile file(strPath, CFile::modeRead);
        ASSERT_TRUE(m_pView->m_form.m_dibLogo.Read(&file));
    }

    // The invoice's first page as PNG bytes: the screen form at desktop size, or the printed page at
    // 100 dpi, where a logo pixel is one device pixel.
    QByteArray Render(bool bPaper)
    {
        const QString strPng = m_dir.filePath(bPaper ? "paper.png" : "screen.png");
        if (bPaper) {
            g_nPrintPageSingle = 2;
            g_nPrintPageDouble = 0;
            CImageDC dc(AFX_DEVICE_DESC::A4Printer(100));
            dc.m_bPrinting = TRUE;
            PrintInvoicePage1(m_pView->m_form, &dc);
            EXPECT_TRUE(dc.SaveAsPng(strPng.toUtf8().constData()));
        } else {
            CImageDC dc(AFX_DEVICE_DESC::Screen(1920, 1080));
            m_pView->OnDraw(&dc);
            EXPECT_TRUE(dc.SaveAsPng(strPng.toUtf8().constData()));
        }
        QFile png(strPng);
        EXPECT_TRUE(png.open(QIODevice::ReadOnly));
        return png.readAll();
    }

    QTemporaryDir m_dir;
};

TEST_P(LogoKinds, AreDrawnAsTheBottomUpFileIs)
{
    ResizeView(1920, 1080);
    FillInvoice();
    g_nFormMode = 1;
    m_pView->m_form.m_nShownPage = 1;
    for (bool bPaper : {false, true}) {
        g_strShowLogo = "Aus";
        const QByteArray withoutLogo = Render(bPaper);
        g_strShowLogo = "Ein";
        LoadLogoOfKind(BmpKind::Bits24, false);
        const QByteArray bottomUp = Render(bPaper);
        ASSERT_NE(bottomUp, withoutLogo) << (bPaper ? "paper" : "screen") << ": the logo is drawn";
        LoadLogoOfKind(GetParam().kind, GetParam().bTopDown);
        EXPECT_EQ(m_pView->m_form.m_dibLogo.GetDimensions(), CSize(40, 24));
        EXPECT_TRUE(Render(bPaper) == bottomUp) << (bPaper ? "paper" : "screen");
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LogoKinds,
                         ::testing::Values(LogoKind{"TopDown24", BmpKind::Bits24, true},
                                           LogoKind{"TopDown8", BmpKind::Bits8, true},
                                           LogoKind{"RunLength8", BmpKind::Rle8, false},
                                           LogoKind{"RunLength4", BmpKind::Rle4, false}),
                         [](const auto& info) { return std::string(info.param.pszName); });

}  // namespace
