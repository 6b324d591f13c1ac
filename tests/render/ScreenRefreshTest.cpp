// What a paint re-reads and rebuilds, and a paint whose settings file is missing.
#include "FormViewFixture.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestscript.h"

using namespace zentavo;

namespace {

using ScreenRefresh = FormViewFixture;

// Today's date in the dd.mm.yyyy form the paint writes and draws.
CString Today()
{
    return CTime::GetCurrentTime().Format("%d.%m.%Y");
}

// On invoice page one, the paint replaces the stored date with today's. It reads the number from
// Rechnungsnummer1.dat, rebuilds the number line from it and draws both.
TEST_F(ScreenRefresh, InvoicePageOneSetsTheDateToTodayAndRereadsTheNumber)
{
    g_strInvoiceDate = "01.01.2020";
    WriteDataFile("Rechnungsnummer1.dat", "4711");
    const Calls calls = Paint();
    EXPECT_EQ(g_strInvoiceDate, Today());
    EXPECT_EQ(g_nInvoiceNumber, 4711);
    EXPECT_EQ(g_strInvoiceNumberLine, CString("Rechnungsnummer: 4711"));
    EXPECT_TRUE(HasText(calls, "Datum: " + Today()));
    EXPECT_TRUE(HasText(calls, "Rechnungsnummer: 4711"));
}

TEST_F(ScreenRefresh, SecondOwnAddressKeepsTheNumberLine)
{
    // With address choice 1, the number file is not read. The number stays 0 and the line keeps
    // its earlier text.
    m_pView->m_dlgLayout.m_nAddressChoice = 1;
    g_strInvoiceNumberLine = "Rechnungsnummer: 12";
    WriteDataFile("Rechnungsnummer1.dat", "4711");
    Paint();
    EXPECT_EQ(g_nInvoiceNumber, 0);
    EXPECT_EQ(g_strInvoiceNumberLine, CString("Rechnungsnummer: 12"));
}

// Neither a missing nor an empty number file changes the number. The page-two header is then built
// from the 815 still held.
TEST_F(ScreenRefresh, MissingOrEmptyNumberFileKeepsTheNumber)
{
    g_nInvoiceNumber = 815;
    RemoveDataFile("Rechnungsnummer1.dat");
    Paint();
    EXPECT_EQ(g_nInvoiceNumber, 815);
    WriteDataFile("Rechnungsnummer1.dat", "");
    m_pView->m_form.m_nShownPage = 2;
    Paint();
    EXPECT_EQ(g_strPage2Header, CString("Seite 2 / Rechnungsnummer: 815"));
}

struct TaxCase {
    const char* pszOption;   // OptionSteuerID.dat
    int nTaxIdOption;        // what the layout dialog holds after the paint
    const char* pszTaxLine;
    const char* pszVatLabel; // "" when no totals labels are drawn
};

class ScreenTaxRefresh : public FormViewFixture, public ::testing::WithParamInterface<TaxCase> {};

// m_nTaxIdOption is set to -7 before each paint, so a match afterwards shows the paint wrote it
// from OptionSteuerID.dat, on page 1 as on page 2. Option 0 gives the tax-number line, 1 the
// VAT-id line with the Umsatzsteuer label, 2 an empty line. Option 5 leaves the line alone and
// draws no total labels.
TEST_P(ScreenTaxRefresh, TaxOptionGoesIntoTheLayoutDialogAndDecidesLines)
{
    const TaxCase& c = GetParam();
    FillInvoice();
    WriteDataFile("OptionSteuerID.dat", c.pszOption);
    // A sentinel that shows whether the paint touched the tax line.
    g_strTaxLine = "unverändert";
    for (int nPage : {1, 2}) {
        m_pView->m_form.m_nShownPage = nPage;
        m_pView->m_dlgLayout.m_nTaxIdOption = -7;
        const Calls calls = Paint();
        EXPECT_EQ(m_pView->m_dlgLayout.m_nTaxIdOption, c.nTaxIdOption) << nPage;
        EXPECT_EQ(g_strTaxLine, CString(c.pszTaxLine)) << nPage;
        if (*c.pszVatLabel) {
            // The VAT label sits at (-480, -224) in form units.
            EXPECT_EQ(TextCall(calls, c.pszVatLabel).args, (std::vector<int>{-480, -224})) << nPage;
        } else {
            EXPECT_FALSE(HasText(calls, "Betrag ohne Mehrwertsteuer:")) << nPage;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, ScreenTaxRefresh,
    ::testing::Values(TaxCase{"0", 0, "Steuernummer: 12/345/67890", "+ 19,0 % Mehrwertsteuer: "},
                      TaxCase{"1", 1, "USt-Id-Nr.: DE123456789", "+ 19,0 % Umsatzsteuer: "},
                      TaxCase{"2", 2, "", "+ 19,0 % Mehrwertsteuer: "},
                      TaxCase{"5", 5, "unverändert", ""}));

TEST_F(ScreenRefresh, VatRateLabelsUseOneDecimalWithAComma)
{
    FillInvoice();
    // A rate of 7.25 comes out as 7,2, with one decimal and a comma as separator, in both labels.
    g_dVatRate = 7.25;
    const Calls calls = Paint();
    EXPECT_EQ(g_strVatLabel, CString("+ 7,2 % Mehrwertsteuer: "));
    EXPECT_EQ(g_strGrossTotalLabel, CString("Gesamtbetrag mit 7,2 % Mehrwertsteuer:"));
    // The gross-total label is drawn at y -252, 28 units below where ScreenTaxRefresh finds the
    // VAT label.
    EXPECT_EQ(TextCall(calls, "Gesamtbetrag mit 7,2 % Mehrwertsteuer:").args, (std::vector<int>{-480, -252}));
}

TEST_F(ScreenRefresh, MissingTaxFilesAreCreatedHoldingTheValuesInMemory)
{
    // With both tax files gone, the paint writes each one from the value held in memory. It then
    // builds the tax line from the tax number.
    RemoveDataFile("Steuernummer.dat");
    RemoveDataFile("UmsatzsteuerIDNummer.dat");
    g_strTaxNumber = "99/999/99999";
    g_strVatId = "DE999";
    Paint();
    EXPECT_EQ(ReadDataFile("Steuernummer.dat"), CString("99/999/99999"));
    EXPECT_EQ(ReadDataFile("UmsatzsteuerIDNummer.dat"), CString("DE999"));
    EXPECT_EQ(g_strTaxLine, CString("Steuernummer: 99/999/99999"));
}

TEST_F(ScreenRefresh, ArchivedPageTwoCreatesOnlyTheTaxNumber)
{
    // In mode 0 on page two, only Steuernummer.dat is written again. The archived tax line stays
    // as it was.
    g_nFormMode = 0;
    m_pView->m_form.m_nShownPage = 2;
    RemoveDataFile("Steuernummer.dat");
    RemoveDataFile("UmsatzsteuerIDNummer.dat");
    g_strTaxNumber = "11/111";
    g_strTaxLine = "Steuernummer: archiviert";
    Paint();
    EXPECT_EQ(ReadDataFile("Steuernummer.dat"), CString("11/111"));
    EXPECT_FALSE(DataFileExists("UmsatzsteuerIDNummer.dat"));
    EXPECT_EQ(g_strTaxLine, CString("Steuernummer: archiviert"));
}

TEST_F(ScreenRefresh, ArchivedPageOneReadsTheLayoutAndKeepsTheHeaderValues)
{
    // In mode 0, page one still reads OptionLayout.dat into m_nLayout. The archived date and
    // number line are neither replaced nor reread, and the date is drawn at (-80, 295).
    g_nFormMode = 0;
    g_strInvoiceDate = "03.02.2021";
    g_strInvoiceNumberLine = "Rechnungsnummer: 77";
    WriteDataFile("OptionLayout.dat", "2");
    const Calls calls = Paint();
    EXPECT_EQ(m_pView->m_form.m_nLayout, 2);
    EXPECT_EQ(g_strInvoiceDate, CString("03.02.2021"));
    EXPECT_EQ(g_strInvoiceNumberLine, CString("Rechnungsnummer: 77"));
    EXPECT_EQ(TextCall(calls, "Datum: 03.02.2021").args, (std::vector<int>{-80, 295}));
}

TEST_F(ScreenRefresh, EmptiedLetterheadValuesEmptyTheirLines)
{
    // The paint rebuilds both letterhead lines from the current values. Where a value is empty,
    // the line becomes empty instead of keeping its label or the old address.
    m_pView->m_form.m_strCompanyMobileLine = "Mobil:  ";
    m_pView->m_form.m_strCompanyEmailLine = "E - Mail:  alt@example.org";
    Paint();
    EXPECT_EQ(m_pView->m_form.m_strCompanyMobileLine, CString(""));
    EXPECT_EQ(m_pView->m_form.m_strCompanyEmailLine, CString(""));
}

TEST_F(ScreenRefresh, MissingSavingFileEndsThePaintAfterTheStampWithoutText)
{
    FillInvoice();
    g_strInvoicePrinted = "OK";
    RemoveDataFile("RechnungenSpeichernJaNein.dat");
    // Calling OnDraw directly on a recording DC lets the CFileException reach the test. The
    // catcher owns an MFC exception and frees it with Delete.
    CRecordingDC dc(AFX_DEVICE_DESC::Screen(1000, 1000));
    BOOL bThrown = FALSE;
    try {
        m_pView->OnDraw(&dc);
    } catch (CFileException* e) {
        bThrown = TRUE;
        e->Delete();
    }
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(g_strSaveInvoices, CString(""));
    EXPECT_TRUE(CallsOf(dc.GetCalls(), "TextOut").empty());
    // Date box, table-head bar and stamp were drawn before the read.
    EXPECT_EQ(Blits(dc.GetCalls()),
              (std::vector<Blit>{{-95, 235, 280, 70}, {-490, 170, 675, 50}, {-430, 375, 200, 50}}));
}

// Through a real window paint, the read failure never reaches the test and shows no message box.
TEST_F(ScreenRefresh, FileExceptionDuringAPaintIsSwallowedQuietly)
{
    RemoveDataFile("RechnungenSpeichernJaNein.dat");
    AfxTestAdvanceClock(10);   // pumps the messages: the window is shown and exposed
    CTestScript script;
    // Invalidate followed by UpdateWindow makes the window paint now, before the checks below run.
    m_pView->Invalidate(TRUE);
    m_pView->UpdateWindow();
    EXPECT_EQ(g_strSaveInvoices, CString(""));   // the paint ran and emptied it before the read
    EXPECT_TRUE(script.MessageBoxes().empty());
    // The next paint tries again and succeeds once the file is back.
    WriteDataFile("RechnungenSpeichernJaNein.dat", "Aus");
    Paint();
    EXPECT_EQ(g_strSaveInvoices, CString("Aus"));
}

} // namespace
