// "Neue Rechnung anlegen" and the invoice-number commands of the running program, with the
// number given back at exit.
#include "ZentavoFixture.h"

#include "zentavo/resource.h"

#include "test/afxtestinput.h"

#include <filesystem>

namespace {

class Numbering : public ZentavoTest {
protected:
    void StartWithCounter(const char* pszLast, CTestScript& script)
    {
        WriteFile(DataFile("Rechnungsnummer1.dat"), pszLast);
        AnswerWelcomeBox(script);
        ASSERT_NE(Start(), nullptr);
    }
};

void AnswerNotice(CTestScript& script)
{
    script.Dialog(IDD_NEW_INVOICE_NOTICE, [](CDialog&) { AfxTestAdvanceClock(1100); });
}

TEST_F(Numbering, NewInvoiceDrawsTheNextNumberAndExitGivesItBack)
{
    CTestScript script;
    StartWithCounter("41", script);
    CString strLast, strNext;
    script.Dialog(IDD_INVOICE_NUMBER, [&](CDialog& dlg) {
        dlg.GetDlgItemText(IDC_LAST_NUMBER, strLast);
        dlg.GetDlgItemText(IDC_NEXT_NUMBER, strNext);
        AfxTestClick(&dlg, IDCANCEL);
    });
    Command(ID_INVOICE_NUMBER_DLG);
    EXPECT_EQ(strLast, CString("41"));
    EXPECT_EQ(strNext, CString("42"));

    m_pView->m_strCustomerName = "Anna Berger";
    m_pView->m_strUnitPrice[3] = "12,50 €";
    g_strNetTotal = "12,50 €";
    AnswerNotice(script);
    Command(ID_NEW_INVOICE);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "42");
    EXPECT_EQ(g_nInvoiceNumber, 42);
    EXPECT_TRUE(m_pView->m_strCustomerName.IsEmpty());
    EXPECT_TRUE(m_pView->m_strUnitPrice[3].IsEmpty());
    EXPECT_TRUE(m_pView->m_strQtyUnit[9].IsEmpty());
    EXPECT_TRUE(g_strNetTotal.IsEmpty());
    EXPECT_EQ(g_strNewInvoiceAllowed, CString("Nein"));
    EXPECT_EQ(g_strNumberDrawnUnprinted, CString("Ja"));
    EXPECT_EQ(g_strInvoiceFormReady, CString("OK"));
    EXPECT_EQ(m_pView->m_bDisableManualEntry, 0);
    EXPECT_EQ(m_pView->m_bDisableShowPage2, 1);

    script.MessageBox(IDOK);
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Neue Rechnung anlegen"));
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "42");

    Close();
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "41");
}

TEST_F(Numbering, PrintedInvoiceKeepsItsNumberAtExit)
{
    CTestScript script;
    StartWithCounter("7", script);
    g_nInvoiceNumber = 7;
    AnswerNotice(script);
    Command(ID_NEW_INVOICE);
    g_strInvoicePrinted = "OK";
    g_strNumberDrawnUnprinted = "Nein";
    Close();
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "8");
}

TEST_F(Numbering, CounterThatCannotBeWrittenChangesNothing)
{
    CTestScript script;
    StartWithCounter("41", script);
    std::filesystem::remove(DataFile("Rechnungsnummer1.dat"));
    std::filesystem::create_directory(DataFile("Rechnungsnummer1.dat"));
    g_nInvoiceNumber = 41;
    m_pView->m_strCustomerName = "Anna Berger";
    script.MessageBox(IDOK);
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_GE(script.MessageBoxes()[0].strText.Find("Rechnungsnummer1.dat"), 0);
    EXPECT_EQ(g_nInvoiceNumber, 41);
    EXPECT_EQ(m_pView->m_strCustomerName, CString("Anna Berger"));
    EXPECT_EQ(g_strNewInvoiceAllowed, CString("Ja"));
    EXPECT_NE(g_strNumberDrawnUnprinted, CString("Ja"));
    std::filesystem::remove(DataFile("Rechnungsnummer1.dat"));
}

TEST_F(Numbering, OutsideTheInvoiceFormBothRefusalsCanShow)
{
    CTestScript script;
    StartWithCounter("3", script);
    g_nFormMode = 2;
    g_strNewInvoiceAllowed = "Nein";
    script.MessageBox(IDOK).MessageBox(IDOK);
    Command(ID_NEW_INVOICE);
    ASSERT_EQ(script.MessageBoxes().size(), 2u);
    EXPECT_EQ(script.MessageBoxes()[0].strCaption, CString("Formular - Modus"));
    EXPECT_EQ(script.MessageBoxes()[1].strCaption, CString("Neue Rechnung anlegen"));
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "3");
}

TEST_F(Numbering, BaseNumberConfirmedIsStoredAndNextInvoiceGetsIt)
{
    CTestScript script;
    StartWithCounter("41", script);
    script.Dialog(IDD_INVOICE_NUMBER, [](CDialog& dlg) {
        dlg.SetDlgItemText(IDC_BASE_NUMBER, "");
        AfxTestType(&dlg, IDC_BASE_NUMBER, "100");
        AfxTestClick(&dlg, IDC_USE_BASE_NUMBER);
        AfxTestClick(&dlg, IDOK);
    });
    script.MessageBox(IDYES);
    Command(ID_INVOICE_NUMBER_DLG);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "99");
    EXPECT_EQ(ReadFile(DataFile("Basis-Rechnungsnummer.dat")), "100");
    AnswerNotice(script);
    Command(ID_NEW_INVOICE);
    EXPECT_EQ(g_nInvoiceNumber, 100);
}

TEST_F(Numbering, CancelStoresNothingButReadsTheCounter)
{
    CTestScript script;
    StartWithCounter("41", script);
    script.Dialog(IDD_INVOICE_NUMBER, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_RAISE_LAST_NUMBER);
        AfxTestClick(&dlg, IDCANCEL);
    });
    Command(ID_INVOICE_NUMBER_DLG);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "41");
    EXPECT_FALSE(FileExists(DataFile("Basis-Rechnungsnummer.dat")));
    EXPECT_EQ(g_nInvoiceNumber, 41);
}

TEST_F(Numbering, SecondCounterCommandStoresBothCounters)
{
    CTestScript script;
    WriteFile(DataFile("Rechnungsnummer2.dat"), "5");
    StartWithCounter("41", script);
    script.Dialog(IDD_INVOICE_NUMBER, [](CDialog& dlg) {
        AfxTestClick(&dlg, IDC_RAISE_LAST_NUMBER);
        AfxTestClick(&dlg, IDOK);
    });
    Command(ID_SECOND_COUNTER_DLG);
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer1.dat")), "42");
    EXPECT_EQ(ReadFile(DataFile("Rechnungsnummer2.dat")), "5");
    EXPECT_FALSE(FileExists(DataFile("Basis-Rechnungsnummer.dat")));
}

}  // namespace
