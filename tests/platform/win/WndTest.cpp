/*
 * Tests basic CWnd behaviour over the window layer: handle lookup until destruction, destruction
 * order, window text, and geometry in client pixels. It also covers show and enable states, posted
 * versus sent messages, and closing. Each test reads CLogWnd's log to see which handlers ran.
 */
#include "WndTestSupport.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

TEST(Wnd, HandlesStandForTheirWindowsUntilDestroyed)
{
    CLogWnd wnd;
    ASSERT_TRUE(wnd.CreateTop("Fenster"));
    HWND hWnd = wnd.m_hWnd;
    // FromHandle maps the handle back to this object while the window lives, and to null after
    // DestroyWindow.
    EXPECT_EQ(CWnd::FromHandle(hWnd), &wnd);
    EXPECT_TRUE(::IsWindow(hWnd));
    EXPECT_EQ(::FindWindowA(NULL, "Fenster"), hWnd);
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandle(hWnd), nullptr);
    EXPECT_EQ(::FindWindowA(NULL, "Fenster"), nullptr);
    EXPECT_EQ(wnd.m_strLog, "create;destroy;");
}

TEST(Wnd, DestroysParentBeforeChildren)
{
    std::string log;
    CLogWnd top, child, grandChild;
    for (auto [pWnd, name] : {std::pair{&top, "top"}, {&child, "child"}, {&grandChild, "grand"}}) {
        pWnd->m_pSharedLog = &log;
        pWnd->m_strName = name;
    }
    ASSERT_TRUE(top.CreateTop("Oben"));
    ASSERT_TRUE(child.CreateChild(&top, 100));
    ASSERT_TRUE(grandChild.CreateChild(&child, 101));
    EXPECT_EQ(child.GetParent(), &top);
    EXPECT_EQ(grandChild.GetTopLevelParent(), &top);
    EXPECT_EQ(child.GetDlgCtrlID(), 100);
    top.DestroyWindow();
    // The parent's destroy is logged before its children's, down to the grandchild, and the
    // grandchild's handle is cleared as well.
    EXPECT_EQ(log, "top:create;child:create;grand:create;top:destroy;child:destroy;grand:destroy;");
    EXPECT_EQ(grandChild.m_hWnd, nullptr);
}

TEST(Wnd, TextGoesThroughTheWindowAndItsCaption)
{
    CLogWnd wnd;
    ASSERT_TRUE(wnd.CreateTop("Alt"));
    wnd.SetWindowText("Größe ändern");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ(text, "Größe ändern");
    char buffer[5];
    // A five-char buffer takes four characters plus the terminating zero; the returned count
    // leaves the terminator out.
    EXPECT_EQ(::GetWindowTextA(wnd.m_hWnd, buffer, sizeof(buffer)), 4);
    EXPECT_STREQ(buffer, "Größ");
    EXPECT_EQ(AfxWidgetOf(&wnd)->window()->windowTitle(), QString::fromStdU16String(u"Größe ändern"));
}

TEST(Wnd, GeometryIsInClientPixels)
{
    CLogWnd top, child;
    ASSERT_TRUE(top.CreateTop("Geometrie"));
    ASSERT_TRUE(child.CreateChild(&top, 1));
    CRect rcClient;
    child.GetClientRect(&rcClient);
    // The child was created at (5,6)-(105,56), so its client area is 100 by 50 and its window rect
    // in the parent's client coordinates is that same rectangle.
    EXPECT_EQ(rcClient, CRect(0, 0, 100, 50));
    CRect rcWindow;
    child.GetWindowRect(&rcWindow);
    top.ScreenToClient(&rcWindow);
    EXPECT_EQ(rcWindow, CRect(5, 6, 105, 56));
    child.MoveWindow(7, 8, 20, 30);
    child.GetWindowRect(&rcWindow);
    top.ScreenToClient(&rcWindow);
    // MoveWindow takes width and height: 7 + 20 = 27 and 8 + 30 = 38.
    EXPECT_EQ(rcWindow, CRect(7, 8, 27, 38));
}

TEST(Wnd, ShowAndEnableStates)
{
    CLogWnd top, child;
    ASSERT_TRUE(top.CreateTop("Zustand"));
    // Created with WS_CHILD only, so the child stays hidden when its parent is shown.
    ASSERT_TRUE(child.CreateChild(&top, 1, WS_CHILD));
    EXPECT_FALSE(top.IsWindowVisible());
    top.ShowWindow(SW_SHOW);
    EXPECT_TRUE(top.IsWindowVisible());
    EXPECT_FALSE(child.IsWindowVisible());
    EXPECT_FALSE(child.GetStyle() & WS_VISIBLE);
    child.ShowWindow(SW_SHOW);
    EXPECT_TRUE(child.IsWindowVisible());
    // EnableWindow returns whether the window was disabled before: FALSE on the first call, TRUE
    // on the second.
    EXPECT_FALSE(child.EnableWindow(FALSE));
    EXPECT_FALSE(child.IsWindowEnabled());
    EXPECT_TRUE(child.EnableWindow(TRUE));
    top.ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(top.IsIconic());
    EXPECT_TRUE(::IsIconic(top.m_hWnd));
}

TEST(Wnd, PostedMessagesWaitForTheQueue)
{
    CLogWnd wnd;
    ASSERT_TRUE(wnd.CreateTop("Post"));
    wnd.m_strLog.clear();
    EXPECT_TRUE(wnd.PostMessage(WM_TIMER, 7));
    EXPECT_EQ(wnd.m_strLog, "");
    AfxPumpMessages();
    EXPECT_EQ(wnd.m_strLog, "timer 7;");
    // SendMessage runs the handler at once, without going through the queue.
    wnd.SendMessage(WM_TIMER, 8);
    EXPECT_EQ(wnd.m_strLog, "timer 7;timer 8;");
}

TEST(Wnd, PostedMessagesToAWindowDestroyedMeanwhileAreDropped)
{
    CLogWnd wnd;
    ASSERT_TRUE(wnd.CreateTop("Weg"));
    wnd.PostMessage(WM_TIMER, 1);
    wnd.DestroyWindow();
    wnd.m_strLog.clear();
    AfxPumpMessages();
    EXPECT_EQ(wnd.m_strLog, "");
    // After DestroyWindow, m_hWnd is null and posting to it fails.
    EXPECT_FALSE(::PostMessage(wnd.m_hWnd, WM_TIMER, 1, 0));
}

TEST(Wnd, ClosingDestroysByDefault)
{
    CLogWnd wnd;
    ASSERT_TRUE(wnd.CreateTop("Zu"));
    // CLogWnd has no close handler, so SC_CLOSE goes on to destruction, as the log shows.
    wnd.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(wnd.m_strLog, "create;destroy;");
}

} // namespace
