// The search group of Orvada's record form, and the two buttons that hand an address over.
#include "OrvadaFormFixture.h"

#include "customerdb/NewCustomerDatabase.h"
#include "platform/test/afxtestloop.h"
#include "platform/test/afxtestinput.h"

#include <filesystem>

using namespace orvada;

namespace {

// Compared exactly with the box's text, so the padding spaces and the newline ending each line are
// part of the expectation.
const char kTakeSearch[] = "Wollen Sie die Daten in die Orvada  \naufnehmen?                                      \n"
                           "Sie müssen dann nur noch die noch benötigten    \nDaten vervollständigen u. diese über den        \n"
                           "Button < Neue Kundendaten einfügen > speichern. \n";

// One row of the search table: the typed fields, the search button pressed, and what the form must
// show afterwards.
struct SearchCase {
    const char* pszName;
    const char* pszLastName;
    const char* pszFirstName;
    const char* pszPhone;
    // Either IDC_SEARCH_NAME_FIRST_NAME or IDC_SEARCH_NAME_FIRST_NAME_PHONE in the rows below.
    int nButton;
    int nShown;           // the customer number the form ends on
    const char* pszHit;   // m_strSearchHit
};

class OrvadaSearch : public OrvadaFormTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(OrvadaSearch, EndsOnTheHitOrOnTheLastRow)
{
    m_data.CreateDatabase({FullCustomer(1), FullCustomer(2), FullCustomer(3), FullCustomer(4)});
    Start();
    const SearchCase& c = GetParam();
    AfxTestType(m_pView, IDC_SEARCH_NAME, c.pszLastName);
    AfxTestType(m_pView, IDC_SEARCH_FIRST_NAME, c.pszFirstName);
    // An empty phone string skips typing into the phone field, so the two-field search runs with
    // it blank.
    if (*c.pszPhone)
        AfxTestType(m_pView, IDC_SEARCH_PHONE, c.pszPhone);
    // The form's timer enables the search buttons as the fields fill.
    AfxTestAdvanceClock(500);
    // The 500 ms advance lets the timer enable the button; asserted, because clicking a disabled
    // button would test nothing.
    ASSERT_TRUE(Enabled(c.nButton));
    EXPECT_TRUE(Enabled(IDC_CLEAR_SEARCH));
    Click(c.nButton);
    EXPECT_EQ(m_pView->m_nCustomerNumber, c.nShown);
    // With four customers a miss ends on the last row, so not_found expects customer 4 and the
    // last name "Kunde 4".
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), CString("Kunde ") + std::to_string(c.nShown).c_str());
    EXPECT_EQ(m_pView->m_strSearchHit, c.pszHit);
    // Only a search that found nothing offers to take the fields into a new customer.
    EXPECT_EQ(Enabled(IDC_TAKE_SEARCH_INTO_FORM), !*c.pszHit);
    EXPECT_EQ(Navigation(), "1010");
}

// A hit shows that customer and sets m_strSearchHit to "Ja"; a miss ends on customer 4 with an
// empty hit. case_counts shows the comparison is case-sensitive, since lowercase "kunde 2" finds
// nothing, and wrong_telephone shows that a right name with a wrong phone is also a miss.
INSTANTIATE_TEST_SUITE_P(Table, OrvadaSearch, ::testing::Values(
    SearchCase{"found", "Kunde 2", "Vorname 2", "", IDC_SEARCH_NAME_FIRST_NAME, 2, "Ja"},
    SearchCase{"not_found", "Kunde 2", "Vorname 3", "", IDC_SEARCH_NAME_FIRST_NAME, 4, ""},
    SearchCase{"case_counts", "kunde 2", "Vorname 2", "", IDC_SEARCH_NAME_FIRST_NAME, 4, ""},
    SearchCase{"with_telephone", "Kunde 3", "Vorname 3", "0123-3", IDC_SEARCH_NAME_FIRST_NAME_PHONE, 3, "Ja"},
    SearchCase{"wrong_telephone", "Kunde 3", "Vorname 3", "0123-4", IDC_SEARCH_NAME_FIRST_NAME_PHONE, 4, ""}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.pszName); });

// A three-field search that finds nothing offers to copy the fields into the form; answering Yes
// fills last name, first name and phone, leaves the street empty, switches the offer off and
// enables the insert button.
TEST_F(OrvadaFormTest, AnUnsuccessfulSearchBecomesANewCustomer)
{
    m_data.CreateDatabase({FullCustomer(1), FullCustomer(2)});
    Start();
    AfxTestType(m_pView, IDC_SEARCH_NAME, "Neumann");
    AfxTestType(m_pView, IDC_SEARCH_FIRST_NAME, "Jörg");
    AfxTestType(m_pView, IDC_SEARCH_PHONE, "0228-5");
    AfxTestAdvanceClock(500);
    Click(IDC_SEARCH_NAME_FIRST_NAME_PHONE);
    ASSERT_TRUE(Enabled(IDC_TAKE_SEARCH_INTO_FORM));

    // Queues the answer for the next message box, so it must come before the click that shows the
    // box.
    m_script.MessageBox(IDYES);
    Click(IDC_TAKE_SEARCH_INTO_FORM);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strText, kTakeSearch);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, "Daten Kundensuche übernehmen...");
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), "Neumann");
    EXPECT_EQ(Text(IDC_CUSTOMER_FIRST_NAME), "Jörg");
    EXPECT_EQ(Text(IDC_CUSTOMER_PHONE), "0228-5");
    EXPECT_EQ(Text(IDC_CUSTOMER_STREET), "");
    EXPECT_FALSE(Enabled(IDC_TAKE_SEARCH_INTO_FORM));
    EXPECT_TRUE(Enabled(IDC_INSERT_CUSTOMER));

    Click(IDC_INSERT_CUSTOMER);
    ASSERT_EQ(m_data.ReadRows().size(), 3u);
    EXPECT_EQ(m_data.ReadRows()[2][1], "Neumann");
    // Column 0 holds the customer number: after customers 1 and 2 the inserted row gets 3.
    EXPECT_EQ(m_data.ReadRows()[2][0], "3");
}

// After a missed search, typing into a search field withdraws the offer at once, without waiting
// for the timer; clearing then empties all three fields and disables both search buttons and the
// clear button itself.
TEST_F(OrvadaFormTest, TypingIntoASearchFieldWithdrawsTheOffer)
{
    m_data.CreateDatabase({FullCustomer(1)});
    Start();
    AfxTestType(m_pView, IDC_SEARCH_NAME, "A");
    AfxTestType(m_pView, IDC_SEARCH_FIRST_NAME, "B");
    AfxTestAdvanceClock(500);
    Click(IDC_SEARCH_NAME_FIRST_NAME);
    ASSERT_TRUE(Enabled(IDC_TAKE_SEARCH_INTO_FORM));
    AfxTestType(m_pView, IDC_SEARCH_FIRST_NAME, "C");
    EXPECT_FALSE(Enabled(IDC_TAKE_SEARCH_INTO_FORM));

    Click(IDC_CLEAR_SEARCH);
    for (int nID : {IDC_SEARCH_NAME, IDC_SEARCH_FIRST_NAME, IDC_SEARCH_PHONE})
        EXPECT_EQ(Text(nID), "") << nID;
    for (int nID : {IDC_SEARCH_NAME_FIRST_NAME, IDC_SEARCH_NAME_FIRST_NAME_PHONE, IDC_CLEAR_SEARCH})
        EXPECT_FALSE(Enabled(nID)) << nID;
}

// bPlaceholder builds the database with CreateCustomerDatabase instead of a one-customer table
// written by the test; pszFile is the exact content expected in Name.dat.
struct HandOverCase {
    const char* pszName;
    int nButton;
    bool bPlaceholder;
    const char* pszFile;
};

class OrvadaHandOver : public OrvadaFormTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(OrvadaHandOver, WritesNameDatWholeAndEnds)
{
    if (GetParam().bPlaceholder)
        ASSERT_EQ(CreateCustomerDatabase("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Orvada.mdb"), S_OK);
    else
        m_data.CreateDatabase({{1, "Müller & Söhne", "Jürgen", "Hauptstraße 5", "50667 Köln", "1", "2", "3"}});
    Start();
    const int64_t nBefore = AfxClockMilliseconds();
    Click(GetParam().nButton);
    EXPECT_EQ(m_data.ReadFile("Name.dat"), GetParam().pszFile);
    // The file was there at once: the bounded wait for it did not run out.
    EXPECT_LT(AfxClockMilliseconds() - nBefore, 1000);
    // The quit request only shows once the queued messages have been pumped.
    AfxTestPumpMessages();
    EXPECT_TRUE(AfxTestIsQuitPending());
    // The status file keeps what the start-up wrote.
    EXPECT_EQ(DatabaseState(), "");
}

// A real address writes last name, first name, street and town on four CRLF-ended lines; cancel
// and the placeholder database both write four empty lines.
INSTANTIATE_TEST_SUITE_P(Table, OrvadaHandOver, ::testing::Values(
    HandOverCase{"address", IDC_HAND_OVER_ADDRESS, false,
                 "M\xFC" "ller & S\xF6" "hne\r\nJ\xFC" "rgen\r\nHauptstra\xDF" "e 5\r\n50667 K\xF6" "ln\r\n"},
    HandOverCase{"cancel", IDC_CANCEL_HAND_OVER, false, "\r\n\r\n\r\n\r\n"},
    HandOverCase{"placeholder", IDC_HAND_OVER_ADDRESS, true, "\r\n\r\n\r\n\r\n"}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.pszName); });

// Line breaks inside a field become spaces so each field keeps one line: the CRLF in the last name
// and the bare LF in the street each turn into one space, and the trailing CR in the town leaves a
// trailing space.
TEST_F(OrvadaFormTest, AFieldWithLineBreaksIsHandedOverOnItsOwnLine)
{
    m_data.CreateDatabase({{1, "Müller\r\nGmbH", "Jürgen", "Hof 3\nHinterhaus", "50667 Köln\r", "1", "2", "3"}});
    Start();
    Click(IDC_HAND_OVER_ADDRESS);
    EXPECT_EQ(m_data.ReadFile("Name.dat"), "M\xFC" "ller GmbH\r\nJ\xFC" "rgen\r\nHof 3 Hinterhaus\r\n50667 K\xF6" "ln \r\n");
}

// Name.dat cannot be written (a folder of that name is in the way): Zentavo would take the address
// of an earlier hand-over, so Orvada says so and stays until the file can be written.
class OrvadaFailedHandOver : public OrvadaFormTest, public ::testing::WithParamInterface<int> {};

TEST_P(OrvadaFailedHandOver, IsReportedAndOrvadaStays)
{
    m_data.CreateDatabase({FullCustomer(1)});
    Start();
    // A directory at the file's path makes writing Name.dat fail without touching permissions.
    std::filesystem::create_directory(m_data.NativePath("Name.dat"));
    m_script.MessageBox(IDOK);
    Click(GetParam());
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    const CString strText = m_script.MessageBoxes()[0].strText;
    const CString strHead = "Die Übergabe an die Rechnung ist fehlgeschlagen:\n";
    const CString strTail = "\n\nOrvada bleibt geöffnet. Prüfen Sie den Datenordner\nu. versuchen Sie es nochmals.";
    EXPECT_EQ(strText.Left(strHead.GetLength()), strHead);
    // The message names the full path of the file that could not be written, between a fixed head
    // and tail.
    EXPECT_NE(strText.Find("C:\\Users\\Public\\QUENTARO\\Zentavo\\Data\\Name.dat"), -1) << strText.GetString();
    EXPECT_EQ(strText.Right(strTail.GetLength()), strTail);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, "Adresse übergeben - Fehler");
    AfxTestPumpMessages();
    EXPECT_FALSE(AfxTestIsQuitPending());
    EXPECT_TRUE(m_pFrame->IsWindowVisible());

    // With the folder gone the same button writes the file and ends the program, so a failed
    // hand-over still allows a retry.
    std::filesystem::remove(m_data.NativePath("Name.dat"));
    Click(GetParam());
    EXPECT_TRUE(m_data.ReadFile("Name.dat"));
    AfxTestPumpMessages();
    EXPECT_TRUE(AfxTestIsQuitPending());
}

INSTANTIATE_TEST_SUITE_P(Buttons, OrvadaFailedHandOver, ::testing::Values(IDC_HAND_OVER_ADDRESS, IDC_CANCEL_HAND_OVER));

// A trigger that aborts every insert makes the insert fail: the form shows a database error box,
// writes "NO" to the status file and keeps the typed last name.
TEST_F(OrvadaFormTest, AnInsertThatFailsMarksTheDatabaseAndALaterChangeClearsIt)
{
    m_data.CreateDatabase({FullCustomer(1)});
    m_data.Execute("CREATE TRIGGER refuse BEFORE INSERT ON ZentavoKunden BEGIN SELECT RAISE(ABORT, 'voll'); END");
    Start();
    Click(IDC_NEW_CUSTOMER);
    AfxTestType(m_pView, IDC_CUSTOMER_LAST_NAME, "Neu");
    m_script.MessageBox(IDOK);
    Click(IDC_INSERT_CUSTOMER);
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, "Datenbank - Fehler");
    EXPECT_EQ(DatabaseState(), "NO");
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), "Neu");

    // The change commands stay off after the refused insert; the change itself still clears the mark.
    Click(IDC_FIRST_RECORD);
    // Command goes straight to the handler, so the save runs even though its button stays disabled
    // after the refused insert.
    Command(IDC_SAVE_CUSTOMER);
    EXPECT_EQ(DatabaseState(), "");
}

} // namespace
