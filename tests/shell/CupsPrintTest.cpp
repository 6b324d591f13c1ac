// A typed invoice printed by the running program on the system's default printer: a CUPS server
// of the test's own, whose queue hands the job's document to a file that the test reads back.
#include "PrivateCups.h"
#include "ZentavoFixture.h"

#include "../platform/print/PdfReader.h"

#include "zentavo/resource.h"

#include "core/afxcodepage.h"
#include "test/afxtestinput.h"

#include <cstdlib>

namespace {

class CupsPrinting : public ZentavoTest {
protected:
    void SetUp() override
    {
        const std::string strMissing = PrivateCups::MissingProgram();
        if (!strMissing.empty())
            GTEST_SKIP() << "CUPS is not installed (" << strMissing << " is missing); scripts/setup.sh installs it";
        ZentavoTest::SetUp();
        std::string strFailure;
        ASSERT_TRUE(m_cups.Start(strFailure)) << strFailure;
        // The program sees this server alone, and no default printer of the user's own.
        setenv("CUPS_SERVER", m_cups.Server().c_str(), 1);
        m_strOldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", m_home.path().toUtf8().constData(), 1);
        unsetenv("ZENTAVO_PRINT_TO_PDF");
        unsetenv("LPDEST");
        unsetenv("PRINTER");
    }
    void TearDown() override
    {
        if (!PrivateCups::MissingProgram().empty())
            return;
        ZentavoTest::TearDown();
        setenv("HOME", m_strOldHome.c_str(), 1);
    }

    PrivateCups m_cups;
    QTemporaryDir m_home;
    std::string m_strOldHome;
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
    const std::string strPdf = m_home.filePath("job.pdf").toStdString();
    WriteFile(strPdf, strDocument);
    ASSERT_EQ(PdfPageCount(strPdf), 2);
    std::string strPage[2];
    const PdfWord* pTitle = nullptr;
    const std::vector<PdfWord> words = ReadPdfWords(strPdf);
    for (const PdfWord& word : words) {
        strPage[word.page - 1] += AfxUtf8ToCp1252(word.text) + " ";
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
