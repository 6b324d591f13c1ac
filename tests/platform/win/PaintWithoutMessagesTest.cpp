// A box painted from inside a long operation: the messages posted meanwhile wait for the next loop.
#include "WndTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(PaintWithoutMessages, PostedMessagesWaitAndThenComeInTheirOrder)
{
    CLogWnd wnd;
    ASSERT_TRUE(wnd.CreateTop("Malen"));
    wnd.m_strLog.clear();
    wnd.PostMessage(WM_TIMER, 1);
    wnd.PostMessage(WM_TIMER, 2);
    AfxPaintWithoutMessages();
    EXPECT_EQ(wnd.m_strLog, "");
    wnd.PostMessage(WM_TIMER, 3);
    AfxPumpMessages();
    EXPECT_EQ(wnd.m_strLog, "timer 1;timer 2;timer 3;");
}

} // namespace
