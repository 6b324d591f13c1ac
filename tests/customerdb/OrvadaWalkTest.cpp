// Orvada's steps through the customers while another program changes the table, and steps that
// cannot read it.
#include "OrvadaFormFixture.h"

#include "tests/platform/db/OtherDatabaseProcess.h"

#include "platform/test/afxtestinput.h"

#include <string>
#include <utility>
#include <vector>

using namespace orvada;

namespace {

// 513 customers numbered 2, 4, ..., 1026: the rowset reads 512 at a time, so a walk from the first
// passes a page edge between 1024 and 1026. Standing on one row, reached with ">>" from the first or
// "<<" from the last, another program deletes a customer or adds one between two numbers; a fifth
// of a second later each further step shows the table as it is.
struct WalkChangeCase {
    const char* pszName;
    int nReachedWith;   // IDC_NEXT_RECORD from the first, IDC_PREV_RECORD from the last
    int nAt;
    int nChanged;       // the customer deleted (below 0) or added
    std::vector<std::pair<int, int>> steps;   // button, customer number shown after it
};

class OrvadaWalkAcrossAChange : public OrvadaFormTest, public ::testing::WithParamInterface<WalkChangeCase> {};

TEST_P(OrvadaWalkAcrossAChange, ShowsTheTableAsItIs)
{
    const WalkChangeCase& c = GetParam();
    m_data.CreateDatabase();
    m_data.Execute("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 513) "
                   "INSERT INTO ZentavoKunden (Spalte1, Spalte2) SELECT 2 * x, 'Kunde ' || (2 * x) FROM n");
    Start();
    if (c.nReachedWith == IDC_PREV_RECORD)
        Click(IDC_LAST_RECORD);
    // The way there goes straight to the buttons' handler: clicks would take seconds.
    while (m_pView->m_nCustomerNumber != c.nAt) {
        const int nBefore = m_pView->m_nCustomerNumber;
        Command(c.nReachedWith);
        ASSERT_NE(m_pView->m_nCustomerNumber, nBefore);
    }
    const std::string number = std::to_string(c.nChanged < 0 ? -c.nChanged : c.nChanged);
    m_data.Execute(c.nChanged < 0 ? "DELETE FROM ZentavoKunden WHERE Spalte1 = " + number
                                  : "INSERT INTO ZentavoKunden (Spalte1, Spalte2) VALUES (" + number + ", 'Kunde " + number + "')");
    AfxTestAdvanceClock(201);
    int nStep = 0;
    for (auto [nID, nShown] : c.steps) {
        Click(nID);
        EXPECT_EQ(m_pView->m_nCustomerNumber, nShown) << "step " << nStep;
        EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), CString("Kunde ") + std::to_string(nShown).c_str()) << "step " << nStep;
        ++nStep;
    }
    EXPECT_EQ(Navigation(), "1111");
}

constexpr int kNext = IDC_NEXT_RECORD;
constexpr int kPrev = IDC_PREV_RECORD;

INSTANTIATE_TEST_SUITE_P(Table, OrvadaWalkAcrossAChange, ::testing::Values(
    WalkChangeCase{"next_deleted", kNext, 10, -12, {{kNext, 14}, {kPrev, 10}, {kNext, 14}}},
    WalkChangeCase{"shown_deleted", kNext, 10, -10, {{kNext, 12}, {kPrev, 8}}},
    WalkChangeCase{"added_between_two", kNext, 10, 11, {{kNext, 11}, {kNext, 12}, {kPrev, 11}, {kPrev, 10}}},
    WalkChangeCase{"last_of_the_page_deleted", kNext, 1022, -1024, {{kNext, 1026}, {kPrev, 1022}}},
    WalkChangeCase{"added_before_the_page_edge", kNext, 1020, 1023, {{kNext, 1022}, {kNext, 1023}, {kNext, 1024}, {kPrev, 1023}}},
    WalkChangeCase{"added_at_the_page_edge", kNext, 1022, 1025, {{kNext, 1024}, {kNext, 1025}, {kPrev, 1024}, {kNext, 1025}}},
    WalkChangeCase{"previous_deleted_backwards", kPrev, 1024, -1022, {{kPrev, 1020}, {kNext, 1024}}},
    WalkChangeCase{"added_backwards", kPrev, 1024, 1023, {{kPrev, 1023}, {kPrev, 1022}, {kNext, 1023}}}),
    [](const ::testing::TestParamInfo<WalkChangeCase>& info) { return std::string(info.param.pszName); });

const char kLockedRead[] = "Der Datensatz konnte nicht gelesen werden!\n\n"
                           "Die Datenbank - Datei ist gerade von einem anderen\n"
                           "Programm gesperrt. Versuchen Sie es nochmals, sobald\n"
                           "das andere Programm die Datei freigibt.\n"
                           "Das Formular zeigt weiter den bisherigen Datensatz.";

// While another program locks the file, a step or a search that has to read it says so once and
// leaves the form on the row it shows, with its buttons; the search then offers nothing.
class OrvadaLockedRead : public OrvadaFormTest, public ::testing::WithParamInterface<int> {};

TEST_P(OrvadaLockedRead, IsToldAndTheFormStays)
{
    m_data.CreateDatabase({FullCustomer(1), FullCustomer(2), FullCustomer(3)});
    Start();
    Click(IDC_NEXT_RECORD);
    AfxTestType(m_pView, IDC_SEARCH_NAME, "Niemand");
    AfxTestType(m_pView, IDC_SEARCH_FIRST_NAME, "Keiner");
    // The search buttons come with the form's timer; what was read is old by then.
    AfxTestAdvanceClock(500);
    m_script.MessageBox(IDOK);
    {
        DatabaseLock lock(m_data.NativePath("Orvada.mdb"));
        Click(GetParam());
    }
    ASSERT_EQ(m_script.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_script.MessageBoxes()[0].strText, kLockedRead);
    EXPECT_EQ(m_script.MessageBoxes()[0].strCaption, "Datenbank - Fehler");
    EXPECT_EQ(m_pView->m_nCustomerNumber, 2);
    EXPECT_EQ(Text(IDC_CUSTOMER_LAST_NAME), "Kunde 2");
    EXPECT_EQ(Navigation(), "1111");
    EXPECT_FALSE(Enabled(IDC_TAKE_SEARCH_INTO_FORM));
    EXPECT_EQ(m_pView->m_strSearchHit, "");
    Click(IDC_NEXT_RECORD);
    EXPECT_EQ(m_pView->m_nCustomerNumber, 3);
}

INSTANTIATE_TEST_SUITE_P(Table, OrvadaLockedRead, ::testing::Values(IDC_NEXT_RECORD, IDC_SEARCH_NAME_FIRST_NAME),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == IDC_NEXT_RECORD ? "step" : "search");
                         });

}  // namespace
