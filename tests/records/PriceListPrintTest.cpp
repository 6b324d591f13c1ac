// Button 1058: the shown list printed as a price list, read back from the PDF it went into.
#include "ProductListFixture.h"

#include "platform/test/driveroot.h"
#include "platform/test/failingpdf.h"
#include "tests/platform/print/PdfReader.h"
#include "resources/zentavo/resource.h"

#include <algorithm>
#include <filesystem>
#include <optional>

using namespace zentavo;

namespace {

using Captions = std::vector<std::string>;

class PriceList : public ProductListTest {
protected:
    // A list of nRows one-row products "Artikel1", "Artikel2", ... each at n,00 €.
    static void WriteList(int nRows)
    {
        std::string bytes;
        for (int n = 1; n <= nRows; ++n)
            bytes += "Artikel" + std::to_string(n) + "\r\nStk\r\n" + std::to_string(n) + ",00 \x80 \r\nNotiz\r\n";
        WriteTestDataFile("Produktdaten1.dat", bytes);
    }

    // Prints into the target; a target that takes no job is told in a message box.
    void PrintInto(const std::string& target, bool bRefused = false)
    {
        Run([&](CProduktlisteDlg& d) {
            script.PrintDialog(target.c_str());
            if (bRefused)
                script.MessageBox(IDOK);
            AfxTestClick(&d, IDC_PRODUCT_PRINT);
            AfxTestClick(&d, IDCANCEL);
        });
    }

    static std::vector<PdfWord> WordsOf(const std::vector<PdfWord>& words, int nPage)
    {
        std::vector<PdfWord> onPage;
        std::copy_if(words.begin(), words.end(), std::back_inserter(onPage), [&](const PdfWord& w) { return w.page == nPage; });
        return onPage;
    }

    static const PdfWord* Find(const std::vector<PdfWord>& words, const std::string& text)
    {
        auto it = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
        return it == words.end() ? nullptr : &*it;
    }

    const std::string pdf = AfxTestDriveRoot() + "/Preisliste.pdf";
};

struct PageCountCase {
    int nRows;
    int nPages;
};

class PriceListPages : public PriceList, public ::testing::WithParamInterface<PageCountCase> {};

TEST_P(PriceListPages, TwentyRowsAPage)
{
    WriteList(GetParam().nRows);
    PrintInto(pdf);
    EXPECT_EQ(PdfPageCount(pdf), GetParam().nPages);
    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    for (int nPage = 1; nPage <= GetParam().nPages; ++nPage) {
        const std::vector<PdfWord> page = WordsOf(words, nPage);
        EXPECT_NE(Find(page, "Preisliste"), nullptr) << nPage;
        EXPECT_NE(Find(page, "PRODUKT"), nullptr) << nPage;
        EXPECT_NE(Find(page, std::to_string(nPage)), nullptr) << nPage;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PriceListPages, ::testing::Values(
    PageCountCase{0, 1}, PageCountCase{20, 1}, PageCountCase{21, 2}, PageCountCase{40, 2}, PageCountCase{41, 3}));

// Page 1: the title in 10 mm Arial, indented; date, time, heads and rows where the layout puts
// them, in tenths of a millimetre from the printable area (5 mm in from the paper's edge).
TEST_F(PriceList, RowsStandInTheirColumnsAndTheNoteIsNotPrinted)
{
    WriteTestDataFile("Produktdaten1.dat", std::string(kBrettAndLeim));
    PrintInto(pdf);
    const std::vector<PdfWord> words = ReadPdfWords(pdf);
    auto mm = [](double points) { return points * 25.4 / 72; };
    struct Expected {
        const char* pszText;
        double xMm, yMm;   // the word's top left on the paper
    };
    const Expected expected[] = {
        {"Datum:", 10.0, 40.0},   {"16.12.2025", -1, 40.0}, {"Uhrzeit:", 10.0, 45.0}, {"PRODUKT", 13.0, 58.0},
        {"EINHEIT", 126.0, 58.0}, {"PREIS", 168.0, 58.0},   {"Brett", 13.0, 68.0},    {"m", 126.0, 68.0},
        {"gehobelt", 13.0, 76.0}, {"Leim", 13.0, 84.0},     {"kg", 126.0, 84.0},
    };
    for (const Expected& e : expected) {
        const PdfWord* pWord = Find(words, e.pszText);
        ASSERT_NE(pWord, nullptr) << e.pszText;
        if (e.xMm >= 0) {
            EXPECT_NEAR(mm(pWord->xMin), e.xMm, 0.6) << e.pszText;
        }
        EXPECT_NEAR(mm(pWord->yMin), e.yMm, 0.6) << e.pszText;
    }
    EXPECT_EQ(Find(words, "D3"), nullptr);
    const PdfWord* pTitle = Find(words, "Preisliste");
    ASSERT_NE(pTitle, nullptr);
    EXPECT_GT(mm(pTitle->xMin), 50.0);   // 45 mm and 13 blanks in
    EXPECT_NEAR(mm(pTitle->yMax - pTitle->yMin), 10.0, 2.5);
}

TEST_F(PriceList, LaterPagesHaveTheTitleAtTheLeftInTheDefaultFont)
{
    WriteList(21);
    PrintInto(pdf);
    const std::vector<PdfWord> page2 = WordsOf(ReadPdfWords(pdf), 2);
    const PdfWord* pTitle = Find(page2, "Preisliste");
    ASSERT_NE(pTitle, nullptr);
    EXPECT_NEAR(pTitle->xMin * 25.4 / 72, 13.0, 0.6);
    EXPECT_LT((pTitle->yMax - pTitle->yMin) * 25.4 / 72, 6.0);
    EXPECT_NE(Find(page2, "Artikel21"), nullptr);
    EXPECT_EQ(Find(page2, "Artikel20"), nullptr);
}

TEST_F(PriceList, ACancelledPrintDialogPrintsNothing)
{
    WriteList(3);
    Run([&](CProduktlisteDlg& d) {
        script.Cancel(AfxModalKind::PrintDialog);
        AfxTestClick(&d, IDC_PRODUCT_PRINT);
        AfxTestClick(&d, IDCANCEL);
    });
    EXPECT_TRUE(script.MessageBoxes().empty());
}

TEST_F(PriceList, AJobThatCannotStartIsReported)
{
    WriteList(3);
    PrintInto(AfxTestDriveRoot() + "/kein Ordner/Preisliste.pdf", true);
    EXPECT_EQ(MessageCaptions(), Captions{"Produktliste drucken..."});
}

class PriceListFailing : public PriceList, public ::testing::WithParamInterface<PdfTargetFailure> {};

// A PDF file that cannot be written, refused at the start or failing at its end, is told with the
// print's reason; what stood in its place stays as it was.
TEST_P(PriceListFailing, IsToldWithTheReasonAndLeavesWhatStoodThere)
{
    if (!CTestFailingPdf::CanMake(GetParam()))
        GTEST_SKIP() << "only root makes another account's link here";
    WriteList(3);
    const std::filesystem::path target = AfxTestDriveRoot() + "/Ausdrucke/Preisliste.pdf";
    std::optional<CTestFailingPdf> failing;
    Run([&](CProduktlisteDlg& d) {
        script.PrintDialog(target.c_str());
        script.MessageBox(IDOK);
        failing.emplace(target, GetParam());
        AfxTestClick(&d, IDC_PRODUCT_PRINT);
        AfxTestClick(&d, IDCANCEL);
    });
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strText, failing->Message());
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Produktliste drucken..."));
    EXPECT_TRUE(failing->LeftAsItWas());
}

INSTANTIATE_TEST_SUITE_P(Table, PriceListFailing, ::testing::ValuesIn(kPdfTargetFailures),
                         [](const auto& info) { return std::string(AfxTestPdfFailureName(info.param)); });

}  // namespace
