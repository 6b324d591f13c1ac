// The print command into a PDF file: five copies of a two-page invoice against one copy of a
// one-page invoice. Ten pages should cost at most ten times one page.
#include "BenchHarness.h"

#include "tests/render/PaperFixture.h"

#include <cstdio>

using namespace zentavo;

namespace {

class InvoiceOnPaper : public PaperFixture {
public:
    void Open(bool bTwoPages, int nCopies)
    {
        SetUp();
        FillInvoice();
        if (bTwoPages) {
            FillSlot(12, "Dachlatte", "40 m", "1,10 €", "44,00 €");
            m_pView->m_dlgManualEntry.m_strDescriptionPage2[0] = "Dachlatte";
        }
        m_pView->m_form.m_nCopies = nCopies;
    }
    void Close() { TearDown(); }
    using PaperFixture::Pages;
    using PaperFixture::Print;

private:
    void TestBody() override {}
};

// The median time of a print of that invoice; the pages of the PDF it wrote.
double TimePrint(CBenchRun& run, bool bTwoPages, int nCopies, int& nPages)
{
    InvoiceOnPaper paper;
    paper.Open(bTwoPages, nCopies);
    paper.Print();   // the first job loads the fonts
    const double dSeconds = CBenchRun::MedianSeconds(run.Repeats(7), [&] { paper.Print(); });
    nPages = paper.Pages();
    paper.Close();
    return dSeconds;
}

} // namespace

int main(int argc, char** argv)
{
    CBenchRun run(argc, argv);
    int nOnePage = 0, nTenPages = 0;
    const double dOne = TimePrint(run, false, 1, nOnePage);
    run.FreshDriveRoot();
    const double dTen = TimePrint(run, true, 5, nTenPages);
    if (nOnePage != 1 || nTenPages != 10) {
        std::fprintf(stderr, "the PDFs have %d and %d pages instead of 1 and 10\n", nOnePage, nTenPages);
        return 2;
    }
    run.Ratio("Five copies of a two-page invoice into PDF", dTen, "one page", dOne, 10.0);
    return run.Result();
}
