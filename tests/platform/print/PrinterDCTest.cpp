// A printer DC from the print dialog, driven by the raw job calls, into the PDF target.
#include "platform/afx.h"
#include "PdfReader.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

namespace {
class PrinterDCTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string pdf;
    void SetUp() override { pdf = dir.filePath("liste.pdf").toStdString(); }
    void TearDown() override { AfxSetModalHook(nullptr); }

    void AnswerPrintDialog(int nResult, const std::string& target)
    {
        AfxSetModalHook([nResult, target](const AfxModalRequest& r, AfxModalAnswer& a) {
            if (r.kind != AfxModalKind::PrintDialog)
                return false;
            a.nResult = nResult;
            a.strValue = target.c_str();
            return true;
        });
    }
};

TEST_F(PrinterDCTest, RawJobCallsPrintTheChosenPrinterWithOneCopy)
{
    AnswerPrintDialog(IDOK, pdf);
    CPrintDialog dlg(FALSE);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetCopies(), 1);
    CDC dc;
    ASSERT_TRUE(dc.Attach(dlg.GetPrinterDC()));
    EXPECT_TRUE(dc.IsPrinting());
    dc.SetMapMode(MM_LOMETRIC);
    int cx = dc.GetDeviceCaps(HORZSIZE) * 10;
    // Drawn before the document: accepted and dropped.
    EXPECT_TRUE(dc.Rectangle(0, 0, cx, -100));
    EXPECT_GT(dc.StartDoc("Preisliste"), 0);
    EXPECT_GT(dc.StartPage(), 0);
    dc.TextOut(100, -100, CString("Preisliste"));
    dc.MoveTo(100, -200);
    dc.LineTo(cx - 100, -200);
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.StartPage(), 0);
    dc.TextOut(100, -100, CString("Notizen"));
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.EndDoc(), 0);
    EXPECT_TRUE(dc.DeleteDC());
    EXPECT_EQ(PdfPageCount(pdf), 2);
    std::vector<PdfWord> words = ReadPdfWords(pdf);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "Preisliste");
    EXPECT_EQ(words[1].page, 2);
    // TA_TOP: the word's box starts at y (10 mm below the printable area's top, 5 mm in).
    EXPECT_NEAR(words[0].yMin * 25.4 / 72, 15.0, 0.5);
}

TEST_F(PrinterDCTest, ACancelledChooserGivesNoPrinterDC)
{
    AnswerPrintDialog(IDCANCEL, "");
    CPrintDialog dlg(FALSE);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetPrinterDC(), nullptr);
}

TEST_F(PrinterDCTest, StartDocFailsWhenTheTargetCannotBeWritten)
{
    AnswerPrintDialog(IDOK, "/nonexistent-folder/x.pdf");
    CPrintDialog dlg(FALSE);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CDC dc;
    ASSERT_TRUE(dc.Attach(dlg.GetPrinterDC()));
    EXPECT_EQ(dc.StartDoc("Zentavo - Notizen"), SP_ERROR);
    EXPECT_LT(dc.StartPage(), 0);
    // What the print command would tell, for a program that runs the job itself.
    EXPECT_EQ(AfxPrintStartFailedText(dc), CString("Der Druckauftrag konnte nicht gestartet werden.\n\n"
                                                   "Z:\\nonexistent-folder\\x.pdf ist nicht erreichbar, "
                                                   "weil ein Ordner auf seinem Pfad fehlt."));
}

TEST_F(PrinterDCTest, AbortDocLeavesNoFinishedDocument)
{
    AnswerPrintDialog(IDOK, pdf);
    CPrintDialog dlg(FALSE);
    dlg.DoModal();
    CDC dc;
    dc.Attach(dlg.GetPrinterDC());
    ASSERT_GT(dc.StartDoc("Preisliste"), 0);
    dc.StartPage();
    dc.TextOut(0, 0, CString("x"));
    EXPECT_GT(dc.AbortDoc(), 0);
    EXPECT_EQ(PdfPageCount(pdf), 0);
}
// Pictures reach the paper pixel for pixel: a checkerboard of single red and green pixels, drawn
// 5 mm a cell, comes back in its own colours (a lossy encoding would smear them into each other).
TEST_F(PrinterDCTest, PicturesArePrintedWithoutLoss)
{
    AnswerPrintDialog(IDOK, pdf);
    CPrintDialog dlg(FALSE);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CDC dc;
    ASSERT_TRUE(dc.Attach(dlg.GetPrinterDC()));
    ASSERT_GT(dc.StartDoc("Bild"), 0);
    ASSERT_GT(dc.StartPage(), 0);
    dc.SetMapMode(MM_LOMETRIC);
    const int n = 8;
    auto colorAt = [](int x, int y) { return (x + y) % 2 ? RGB(255, 0, 0) : RGB(0, 160, 0); };
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = n;
    info.bmiHeader.biHeight = -n;   // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    std::vector<BYTE> bits;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            bits.insert(bits.end(), {GetBValue(colorAt(x, y)), GetGValue(colorAt(x, y)), GetRValue(colorAt(x, y))});
    SetStretchBltMode(dc, COLORONCOLOR);
    ASSERT_EQ(StretchDIBits(dc, 0, 0, 50 * n, -50 * n, 0, 0, n, n, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY), n);
    ASSERT_GT(dc.EndPage(), 0);
    ASSERT_GT(dc.EndDoc(), 0);
    dc.DeleteDC();

    const int dpi = 100;
    std::string prefix = dir.filePath("bild").toStdString();
    ASSERT_TRUE(RenderPdfPage(pdf, prefix, dpi));
    QImage page(QString::fromStdString(prefix + "-1.png"));
    ASSERT_FALSE(page.isNull());
    const double pxPerMm = dpi / 25.4;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // The printable area starts 5 mm in; each cell is 5 mm.
            QColor c = page.pixelColor(int((5 + 5 * x + 2.5) * pxPerMm), int((5 + 5 * y + 2.5) * pxPerMm));
            COLORREF want = colorAt(x, y);
            EXPECT_NEAR(c.red(), GetRValue(want), 8) << x << "," << y;
            EXPECT_NEAR(c.green(), GetGValue(want), 8) << x << "," << y;
            EXPECT_NEAR(c.blue(), GetBValue(want), 8) << x << "," << y;
        }
}
} // namespace
