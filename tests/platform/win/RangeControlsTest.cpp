/*
 * Tests the progress bar and spin button of the controls dialog. Positions are clamped to their
 * range, and the progress bar steps by its step size and starts again past the end. SetPos and
 * OffsetPos return the old position, and the bar repaints during each SetPos even when no event
 * loop runs. Run hands each lambda the live dialog.
 */
#include "ControlsTestSupport.h"

#include "platform/test/afxtestscript.h"
#include "platform/win/afxwinbridge_p.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QProgressBar>

namespace {
using RangeControlsTest = ControlsDialogTest;

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int m_nPaints = 0;
    // Returns false so every paint still reaches the progress bar; the filter only counts.
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }
};

struct ProgressCase {
    const char* name;
    // An nStep of 0 skips SetStep, so the control's own default step applies.
    int nLower, nUpper, nStep;
    std::vector<int> positions;   // SetPos before the steps
    int nSteps;
    int nExpected;
};

class ProgressSteps : public RangeControlsTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressSteps, KeepThePositionInsideTheRange)
{
    const ProgressCase c = GetParam();
    Run([&c](CControlsDlg& d) {
        // The bounds are narrowed to short, so table values must fit in 16 bits.
        d.m_progress.SetRange(short(c.nLower), short(c.nUpper));
        if (c.nStep)
            d.m_progress.SetStep(c.nStep);
        for (int pos : c.positions)
            d.m_progress.SetPos(pos);
        for (int i = 0; i < c.nSteps; ++i)
            d.m_progress.StepIt();
        EXPECT_EQ(d.m_progress.GetPos(), c.nExpected);
        int nLower = -1, nUpper = -1;
        d.m_progress.GetRange(nLower, nUpper);
        EXPECT_EQ(nLower, c.nLower);
        EXPECT_EQ(nUpper, c.nUpper);
    });
}

// In the last row the range is 0..100 with step 30 from 90: one StepIt reaches 120, past the upper
// end, and the expected 20 is 120 minus 100. In DefaultStepIsTen, three steps from 0 give 30.
INSTANTIATE_TEST_SUITE_P(Table, ProgressSteps, ::testing::Values(
    ProgressCase{"SetPos", 0, 100, 0, {42}, 0, 42},
    ProgressCase{"AboveTheRange", 0, 100, 0, {150}, 0, 100},
    ProgressCase{"BelowTheRange", 10, 20, 0, {3}, 0, 10},
    ProgressCase{"DefaultStepIsTen", 0, 100, 0, {}, 3, 30},
    ProgressCase{"OwnStep", 0, 100, 1, {5}, 4, 9},
    ProgressCase{"StepPastTheEndStartsAgain", 0, 100, 30, {90}, 1, 20}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST_F(RangeControlsTest, ProgressPaintsAtOnceInsideABlockingLoop)
{
    Run([](CControlsDlg& d) {
        AfxPumpMessages();   // the dialog is on the screen
        QWidget* pBar = AfxWidgetOf(&d.m_progress);
        ASSERT_TRUE(pBar->isVisible());
        PaintCounter counter;
        pBar->installEventFilter(&counter);
        // No event loop runs between the steps, as in a handler that sleeps between them.
        for (int i = 1; i <= 5; ++i) {
            const int nBefore = counter.m_nPaints;
            d.m_progress.SetPos(i * 10);
            // The paint has to arrive inside SetPos itself, since nothing pumps events between
            // iterations.
            EXPECT_GT(counter.m_nPaints, nBefore) << "step " << i;
        }
        pBar->removeEventFilter(&counter);
        // The last iteration set 5 × 10 = 50.
        EXPECT_EQ(qobject_cast<QProgressBar*>(pBar)->value(), 50);
    });
}

TEST_F(RangeControlsTest, SetPosReturnsThePositionBefore)
{
    Run([](CControlsDlg& d) {
        d.m_progress.SetPos(20);
        EXPECT_EQ(d.m_progress.SetPos(70), 20);
        // OffsetPos also returns the position before the change: 70, and afterwards 70 + 5 = 75.
        EXPECT_EQ(d.m_progress.OffsetPos(5), 70);
        EXPECT_EQ(d.m_progress.GetPos(), 75);
    });
}

struct SpinCase {
    const char* name;
    int nLower, nUpper;
    int nSet;
    int nExpected;
};

class SpinPositions : public RangeControlsTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinPositions, StayInsideTheRange)
{
    const SpinCase c = GetParam();
    Run([&c](CControlsDlg& d) {
        auto* pSpin = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(IDC_SPIN));
        ASSERT_NE(pSpin, nullptr);
        pSpin->SetRange(short(c.nLower), short(c.nUpper));
        pSpin->SetPos(c.nSet);
        // GetPos carries the position in its low word, so only that word is compared; GetPos32
        // returns the full int.
        EXPECT_EQ(LOWORD(pSpin->GetPos()), WORD(c.nExpected));
        EXPECT_EQ(pSpin->GetPos32(), c.nExpected);
        int nLower = 0, nUpper = 0;
        pSpin->GetRange(nLower, nUpper);
        EXPECT_EQ(nLower, c.nLower);
        EXPECT_EQ(nUpper, c.nUpper);
    });
}

// A backward range (100 down to 0) comes back from GetRange as given, and -3 clamps to 0, the
// range's smaller end.
INSTANTIATE_TEST_SUITE_P(Table, SpinPositions, ::testing::Values(
    SpinCase{"Inside", 0, 10, 4, 4},
    SpinCase{"AboveTheTop", 0, 10, 12, 10},
    SpinCase{"BackwardRange", 100, 0, 50, 50},
    SpinCase{"BelowABackwardRange", 100, 0, -3, 0}),
    [](const ::testing::TestParamInfo<SpinCase>& info) { return std::string(info.param.name); });
} // namespace
