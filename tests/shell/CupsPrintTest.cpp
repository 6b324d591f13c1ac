// A typed invoice printed by the running program on the system's default printer: a CUPS server
// of the test's own, whose queue hands the job's document to a file that the test reads back.
#include "PrintingTest.h"

#include "tests/platform/print/PdfReader.h"

#include "resources/zentavo/resource.h"

#include "platform/test/afxtestinput.h"

using namespace zentavo;

namespace {

class CupsPrinting : public PrintingTest {
protected:
    QTemporaryDir m_output;
};

TEST_F(CupsPrinting, ATypedInvoiceComesOutOfTheDefaultPrinter)
{
    WriteFile(DataFile("KopieAnzahl.dat"), "2");
    CTestScript script;
    AnswerWelcomeBox(script);
    ASSERT_NE(Start(), nullptr);
    TypeOneLineInvoice(script);
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(script.MessageBoxes().empty());

    const std::string strDocument = m_cups.WaitForOutput(30000);
    ASSERT_FALSE(strDocument.empty()) << "no job came out of the queue:\n" << m_cups.Log();
    const std::string strPdf = m_output.filePath("job.pdf").toStdString();
    WriteFile(strPdf, strDocument);
    const std::vector<std::string> strPage = ReadPdfPageTexts(strPdf);
    ASSERT_EQ(strPage.size(), 2u);
    const PdfWord* pTitle = nullptr;
    const std::vector<PdfWord> words = ReadPdfWords(strPdf);
    for (const PdfWord& word : words) {
        if (word.text == "RECHNUNG" && word.page == 1)
            pTitle = &word;
    }
    for (const std::string& strText : strPage) {
        for (const char* pszText : {"RECHNUNG", "Anna Berger", "72070 Tübingen", "Hobelbank", "12,50 €",
                                    "25,00 €", "29,75 €"})
            EXPECT_NE(strText.find(pszText), std::string::npos) << pszText;
    }
    EXPECT_EQ(strPage[0].find("Kopie"), std::string::npos);
    EXPECT_NE(strPage[1].find("Kopie für Ihre Unterlagen"), std::string::npos);
    // The title's left end 8 mm into the printer's printable area, which starts 5 mm in.
    ASSERT_NE(pTitle, nullptr);
    EXPECT_NEAR(pTitle->xMin * 25.4 / 72, 5 + 8.0, 0.1);
}

} // namespace
