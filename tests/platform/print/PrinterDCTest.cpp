// A printer DC from the print dialog, driven by the raw job calls, into the PDF target.
#include "platform/afx.h"
#include "PdfReader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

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
} // namespace
