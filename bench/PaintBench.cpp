// The invoice form painted through the window's own paint, against the paint of an empty window of
// the same size: what the form's drawing costs on top of what any paint costs.
#include "BenchHarness.h"

#include "tests/render/FormViewFixture.h"

#include "platform/test/afxtestloop.h"

using namespace zentavo;

namespace {

class FilledInvoiceForm : public FormViewFixture {
public:
    void Open()
    {
        SetUp();
        FillInvoice();
    }
    void Close() { TearDown(); }
    CFormHostView* View() const { return m_pView; }

private:
    void TestBody() override {}
};

} // namespace

int main(int argc, char** argv)
{
    CBenchRun run(argc, argv);
    const int nPaints = run.Repeats(200);
    FilledInvoiceForm form;
    form.Open();
    CRect rectClient;
    form.View()->GetClientRect(&rectClient);

    CFrameWnd* pEmptyFrame = new CFrameWnd;
    pEmptyFrame->Create(NULL, "Leer", WS_OVERLAPPEDWINDOW, CRect(0, 0, rectClient.Width() + 40, rectClient.Height() + 80));
    pEmptyFrame->ShowWindow(SW_SHOW);
    CWnd empty; // unlike a frame, a window object is not deleted with its window
    empty.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rectClient, pEmptyFrame, 1);

    // The windows are shown once the events of their showing have arrived.
    AfxTestPumpMessages();
    // The first paints lay out fonts and caches; they are not what a user waits for again.
    form.View()->UpdateWindow();
    empty.UpdateWindow();
    const double dForm = CBenchRun::MedianSeconds(nPaints, [&] { form.View()->UpdateWindow(); });
    const double dEmpty = CBenchRun::MedianSeconds(nPaints, [&] { empty.UpdateWindow(); });
    run.Ratio("Paint of the filled invoice form (" + std::to_string(rectClient.Width()) + " x " +
                  std::to_string(rectClient.Height()) + ")",
              dForm, "empty window of that size", dEmpty, 0);

    pEmptyFrame->DestroyWindow();
    form.Close();
    return run.Result();
}
