// Orvada's full search: surname and first name of nobody in a table of 10,000 and of 100,000
// customers, so that the search walks every row, through the record form as a click starts it;
// against a budget of 2 seconds. Before it, Orvada's start and close over 1,000,000 customers
// against the same over 1,000: the start must not grow with the table. Each of those starts is a
// process of its own, begun once the one before has ended (a running Orvada holds the data folder
// until its process ends), and times itself; a start that is refused ends the benchmark with an
// error, in the quick run too.
#include "BenchHarness.h"
#include "CustomerFill.h"

#include "tests/customerdb/OrvadaFormFixture.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestloop.h"
#include "platform/test/driveroot.h"
#include "platform/test/runprogram.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace orvada;

namespace {

// The child's argument: one start and close over the inherited drive root, its seconds written
// into the file named next.
const char kStartAndCloseOnce[] = "--start-and-close-once";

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
    // As the first Orvada on its data folder, else false after saying so: a refused start shows a
    // box, or ends without a word.
    bool Started() const
    {
        if (m_script.MessageBoxes().empty() && !AfxTestIsQuitPending())
            return true;
        const std::vector<AfxModalRequest> boxes = m_script.MessageBoxes();
        std::fprintf(stderr, "Orvada's start was refused%s%s\n", boxes.empty() ? "" : ": ",
                     boxes.empty() ? "" : AfxCp1252ToUtf8(boxes[0].strText.GetString()).c_str());
        return false;
    }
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

// In the child: Orvada started and closed once, timed from its making to its end.
int StartAndCloseOnce(int& argc, char** argv, const char* pszSecondsFile)
{
    CBenchRun run(argc, argv, CBenchRun::InheritedRoot);
    const auto start = std::chrono::steady_clock::now();
    bool bStarted = false;
    {
        OrvadaWithCustomers orvada;
        orvada.Reopen();
        bStarted = orvada.Started();
        orvada.Close();
    }
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!bStarted)
        return 3;
    std::ofstream(pszSecondsFile) << dSeconds;
    return 0;
}

// Orvada started and closed in a process of its own on the drive root; false when it was refused.
bool StartAndCloseInChild(double& dSeconds)
{
    const std::string strSecondsFile = AfxTestDriveRoot() + "/seconds-of-the-start";
    std::filesystem::remove(strSecondsFile);
    if (!AfxTestRunProgram({std::filesystem::read_symlink("/proc/self/exe").string(), kStartAndCloseOnce, strSecondsFile}))
        return false;
    std::ifstream(strSecondsFile) >> dSeconds;
    return true;
}

// The median seconds of starting and closing Orvada over nCustomers, after a first start that
// laid out the installation; false when a start was refused.
bool StartAndCloseSeconds(CBenchRun& run, int nCustomers, double& dMedian)
{
    run.FreshDriveRoot();
    FillCustomerDatabase(nCustomers);
    std::vector<double> seconds;
    for (int nStart = 0; nStart <= run.Repeats(5); ++nStart) {
        double dSeconds = 0;
        if (!StartAndCloseInChild(dSeconds)) {
            std::fprintf(stderr, "Orvada did not start and close over %d customers\n", nCustomers);
            return false;
        }
        if (nStart > 0)
            seconds.push_back(dSeconds);
    }
    dMedian = CBenchRun::Median(seconds);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kStartAndCloseOnce) == 0)
        return StartAndCloseOnce(argc, argv, argv[2]);
    CBenchRun run(argc, argv);
    const int nSmall = run.Quick() ? 100 : 1000;
    const int nLarge = run.Quick() ? 1000 : 1000000;
    double dSmallStart = 0, dLargeStart = 0;
    if (!StartAndCloseSeconds(run, nSmall, dSmallStart) || !StartAndCloseSeconds(run, nLarge, dLargeStart))
        return 2;
    run.Ratio("Start and close over " + std::to_string(nLarge) + " customers", dLargeStart,
              std::to_string(nSmall) + " customers", dSmallStart, run.Quick() ? 0 : 2.0);
    const std::vector<int> sizes = run.Quick() ? std::vector<int>{100} : std::vector<int>{10000, 100000};
    for (int nCustomers : sizes) {
        run.FreshDriveRoot();
        OrvadaWithCustomers orvada;
        orvada.Open(nCustomers);
        if (!orvada.Started())
            return 2;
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
