/*
 * Tests window timers against a manual clock, where time moves only when Advance is called. Each
 * Advance pumps the queue so the timers that fell due are delivered. The tests cover ticks per
 * interval, killing, destroying, restarting, and timers firing in a handler's nested pump.
 * TearDown returns to the real clock and drains leftover messages so later tests start with an
 * empty queue.
 */
#include "WndTestSupport.h"

#include <gtest/gtest.h>

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { AfxUseManualClock(1700000000); }
    void TearDown() override
    {
        AfxUseRealClock();
        AfxPumpMessages();
    }
    void Advance(int64_t ms)
    {
        AfxAdvanceManualClock(ms);
        AfxPumpMessages();
    }
};

struct TickCase {
    UINT nElapse;
    int64_t nAdvance;
    int nTicks;
};

class TimerTicks : public TimerTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TimerTicks, FireOncePerIntervalOfTheClock)
{
    CLogWnd wnd;
    wnd.CreateTop("Takt");
    wnd.m_strLog.clear();
    EXPECT_EQ(wnd.SetTimer(4, GetParam().nElapse, NULL), 4u);
    Advance(GetParam().nAdvance);
    std::string expected;
    for (int i = 0; i < GetParam().nTicks; ++i)
        expected += "timer 4;";
    EXPECT_EQ(wnd.m_strLog, expected);
}

// For 100 ms over 250 ms, ticks fall at 100 and 200 but not at 300, giving 2; 99 ms stays just
// short of the first tick.
INSTANTIATE_TEST_SUITE_P(Table, TimerTicks, ::testing::Values(
    TickCase{100, 99, 0},
    TickCase{100, 100, 1},
    TickCase{100, 250, 2},
    TickCase{500, 1000, 2},
    TickCase{1000, 999, 0}));

TEST_F(TimerTest, KilledAndDestroyedWindowsGetNoMore)
{
    CLogWnd a, b;
    a.CreateTop("A");
    b.CreateTop("B");
    a.SetTimer(1, 100, NULL);
    b.SetTimer(1, 100, NULL);
    EXPECT_TRUE(a.KillTimer(1));
    // The second KillTimer finds no timer with that ID and fails.
    EXPECT_FALSE(a.KillTimer(1));
    b.DestroyWindow();
    a.m_strLog.clear();
    b.m_strLog.clear();
    Advance(500);
    EXPECT_EQ(a.m_strLog, "");
    EXPECT_EQ(b.m_strLog, "");
}

TEST_F(TimerTest, SettingAgainRestartsTheInterval)
{
    CLogWnd wnd;
    wnd.CreateTop("Neu");
    wnd.SetTimer(2, 100, NULL);
    Advance(60);
    // Setting the timer again at 60 ms moves its next tick from 100 to 160, so there is nothing at
    // 120 and one tick at 160.
    wnd.SetTimer(2, 100, NULL);
    wnd.m_strLog.clear();
    Advance(60);
    EXPECT_EQ(wnd.m_strLog, "");
    Advance(40);
    EXPECT_EQ(wnd.m_strLog, "timer 2;");
}

// A timer of the owner keeps ticking while a handler of it runs a nested modal loop.
class CModalWnd : public CLogWnd {
public:
    CLogWnd* m_pOwnerLog = nullptr;
protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent)
    {
        Log("modal timer " + std::to_string(nIDEvent));
        EndModalLoop(IDOK);
    }
    LRESULT OnStart(WPARAM, LPARAM)
    {
        // Advancing and pumping inside a handler makes both 100 ms timers due in a nested pump,
        // while RunModalLoop is still waiting.
        AfxAdvanceManualClock(100);
        AfxPumpMessages();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModalWnd, CLogWnd)
    ON_WM_TIMER()
    {WM_APP, 0, 0, 0, AFX_MSG_THUNK(call.lResult = pThis->OnStart(call.wParam, call.lParam))},
END_MESSAGE_MAP()

TEST_F(TimerTest, TimersFireInsideNestedModalLoops)
{
    CLogWnd owner;
    CModalWnd modal;
    owner.CreateTop("Besitzer");
    modal.CreateTop("Modal");
    owner.SetTimer(1, 100, NULL);
    modal.SetTimer(9, 100, NULL);
    owner.m_strLog.clear();
    modal.PostMessage(WM_APP);
    EXPECT_EQ(modal.RunModalLoop(), IDOK);
    EXPECT_EQ(owner.m_strLog, "timer 1;");
    // The modal window's log was never cleared, so its create entry stays; its OnTimer ends the
    // loop with IDOK after one tick.
    EXPECT_EQ(modal.m_strLog, "create;modal timer 9;");
}

} // namespace
