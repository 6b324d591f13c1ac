// A long session's memory: the filled invoice form painted 1,000 times, its entry dialog opened
// 100 times and the form printed into PDF 50 times. The resident memory after the first round of each is the baseline; what the later rounds
// add must stay within a small allowance (the allocator's slack), or something leaks.
#include "BenchHarness.h"

#include "tests/render/PaperFixture.h"

#include "platform/test/afxtestloop.h"

using namespace zentavo;

namespace {

class LongSession : public PaperFixture {
public:
    void Open()
    {
        SetUp();
        FillInvoice();
        m_pView->m_form.m_nCopies = 1;
        // Message boxes are confirmed; a dialog, once built and shown, is cancelled.
        AfxSetModalHook([](const AfxModalRequest& r, AfxModalAnswer& a) {
            a.nResult = r.kind == AfxModalKind::MessageBox ? IDOK : IDCANCEL;
            return true;
        });
        AfxTestPumpMessages();
    }
    void Close() { TearDown(); }
    void PaintOnce() { m_pView->UpdateWindow(); }
    void OpenEntryDialog() { m_pView->m_dlgManualEntry.DoModal(); }
    using PaperFixture::Print;

private:
    void TestBody() override {}
};

// The growth of the resident memory over the rounds after the first, in MiB; the message loop
// runs after each step, as it does between a user's commands.
double GrowthOverRounds(int nRounds, int nPerRound, const std::function<void()>& fn)
{
    double dAfterFirst = 0;
    for (int nRound = 0; nRound < nRounds; ++nRound) {
        for (int i = 0; i < nPerRound; ++i) {
            fn();
            AfxBenchReturnToMessageLoop();
        }
        if (nRound == 0)
            dAfterFirst = AfxBenchResidentMiB();
    }
    return AfxBenchResidentMiB() - dAfterFirst;
}

} // namespace

int main(int argc, char** argv)
{
    CBenchRun run(argc, argv);
    // The entry dialog takes its icons from the program, as in Zentavo.
    CWinApp app("Zentavo");
    const double dAllowanceMiB = 2.0;
    LongSession session;
    session.Open();
    const int nRounds = run.Quick() ? 2 : 10;
    const double dPaints = GrowthOverRounds(nRounds, run.Quick() ? 5 : 100, [&] { session.PaintOnce(); });
    run.Figure("Memory growth over " + std::to_string(nRounds * (run.Quick() ? 5 : 100)) + " paints", dPaints, "MiB",
               dAllowanceMiB);
    const double dDialogs = GrowthOverRounds(nRounds, run.Quick() ? 1 : 10, [&] { session.OpenEntryDialog(); });
    run.Figure("Memory growth over " + std::to_string(nRounds * (run.Quick() ? 1 : 10)) + " openings of the entry dialog",
               dDialogs, "MiB", dAllowanceMiB);
    const double dPrints = GrowthOverRounds(nRounds, run.Quick() ? 1 : 5, [&] { session.Print(); });
    run.Figure("Memory growth over " + std::to_string(nRounds * (run.Quick() ? 1 : 5)) + " print jobs", dPrints, "MiB",
               dAllowanceMiB);
    run.Figure("Peak resident memory", AfxBenchPeakResidentMiB(), "MiB", 0);
    session.Close();
    return run.Result();
}
