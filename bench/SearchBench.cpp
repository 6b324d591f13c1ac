// Orvada's full search: surname and first name of nobody in a table of 10,000 and of 100,000
// customers, so that the search walks every row, through the record form as a click starts it;
// against a budget of 2 seconds. Before it, Orvada's start and close over 1,000,000 customers
// against the same over 1,000: the start must not grow with the table.
#include "BenchHarness.h"
#include "CustomerFill.h"

#include "tests/customerdb/OrvadaFormFixture.h"

#include "platform/test/afxtestinput.h"

#include <vector>

using namespace orvada;

namespace {

class OrvadaWithCustomers : public OrvadaFormTest {
public:
    void Open(int nCustomers)
    {
        FillCustomerDatabase(nCustomers);
        Reopen();
    }
    // Started again on the database there.
    void Reopen()
    {
        SetUp();
        Start();
    }
    void Close() { TearDown(); }
    // The search for a name no row has, as typed and clicked.
    void SearchForNobody()
    {
        AfxTestType(m_pView, IDC_SEARCH_NAME, "Niemand");
        AfxTestType(m_pView, IDC_SEARCH_FIRST_NAME, "Keiner");
        // The form's timer enables the search buttons as the fields fill.
        AfxTestAdvanceClock(500);
        Click(IDC_SEARCH_NAME_FIRST_NAME);
    }
    int ShownCustomer() const { return m_pView->m_nCustomerNumber; }

private:
    void TestBody() override {}
};

// The median time of starting and closing Orvada over nCustomers, after a first start that laid
// out the installation.
double StartAndCloseSeconds(CBenchRun& run, int nCustomers)
{
    run.FreshDriveRoot();
    OrvadaWithCustomers first;
    first.Open(nCustomers);
    first.Close();
    return CBenchRun::MedianSeconds(run.Repeats(5), [] {
        OrvadaWithCustomers orvada;
        orvada.Reopen();
        orvada.Close();
    });
}

} // namespace

int main(int argc, char** argv)
{
    CBenchRun run(argc, argv);
    const int nSmall = run.Quick() ? 100 : 1000;
    const int nLarge = run.Quick() ? 1000 : 1000000;
    const double dSmallStart = StartAndCloseSeconds(run, nSmall);
    const double dLargeStart = StartAndCloseSeconds(run, nLarge);
    run.Ratio("Start and close over " + std::to_string(nLarge) + " customers", dLargeStart,
              std::to_string(nSmall) + " customers", dSmallStart, run.Quick() ? 0 : 2.0);
    const std::vector<int> sizes = run.Quick() ? std::vector<int>{100} : std::vector<int>{10000, 100000};
    for (int nCustomers : sizes) {
        run.FreshDriveRoot();
        OrvadaWithCustomers orvada;
        orvada.Open(nCustomers);
        const double dSearch = CBenchRun::MedianSeconds(run.Repeats(3), [&] { orvada.SearchForNobody(); });
        // A search that finds nothing ends on the last row.
        const bool bWalkedAll = orvada.ShownCustomer() == nCustomers;
        orvada.Close();
        if (!bWalkedAll) {
            std::fprintf(stderr, "the search did not end on the last customer of %d\n", nCustomers);
            return 2;
        }
        run.Figure("Full search over " + std::to_string(nCustomers) + " customers", dSearch, "s", run.Quick() ? 0 : 2.0);
    }
    return run.Result();
}
