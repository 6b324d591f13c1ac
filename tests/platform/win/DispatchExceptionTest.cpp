/*
 * Checks what happens when a message handler throws a file exception. For timer and command
 * messages, the throw ends the handler and is reported in exactly one message box that names the
 * file. A throw from the paint handler shows no box. CFailingWnd logs each handler's entry before
 * throwing, so the log shows which handler ran and that nothing after the throw did. CTestScript
 * supplies and records the message box answers.
 */
#include "WndTestSupport.h"
#include "platform/test/afxtestscript.h"

#include <gtest/gtest.h>

namespace {

// Handlers that fail with a file exception, as a missing data file makes them fail.
class CFailingWnd : public CLogWnd {
protected:
    afx_msg void OnPaint()
    {
        Log("paint");
        AfxThrowFileException(CFileException::fileNotFound, 2, "C:\\Daten\\Fehlt.dat");
    }
    afx_msg void OnTimer(UINT_PTR)
    {
        Log("timer");
        AfxThrowFileException(CFileException::fileNotFound, 2, "C:\\Daten\\Fehlt.dat");
        // Absent from the expected "timer;" log, which shows that the throw ends the handler.
        Log("not reached");
    }
    void OnCommandFails()
    {
        Log("command");
        AfxThrowFileException(CFileException::fileNotFound, 2, "C:\\Daten\\Fehlt.dat");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFailingWnd, CLogWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_COMMAND(100, &CFailingWnd::OnCommandFails)
END_MESSAGE_MAP()

struct FailCase {
    UINT message;
    WPARAM wParam;
    const char* log;
};

class DispatchException : public ::testing::TestWithParam<FailCase> {};

TEST_P(DispatchException, IsReportedAndEndsTheHandler)
{
    CFailingWnd wnd;
    wnd.CreateTop("Fehler");
    // Clears whatever creation logged, so only the posted message's handler counts.
    wnd.m_strLog.clear();
    CTestScript script;
    // Queues the answer for the single report box.
    script.MessageBox(IDOK);
    wnd.PostMessage(GetParam().message, GetParam().wParam);
    AfxPumpMessages();
    EXPECT_EQ(wnd.m_strLog, GetParam().log);
    ASSERT_EQ(script.MessageBoxes().size(), 1u);
    EXPECT_NE(script.MessageBoxes()[0].strText.Find("Fehlt.dat"), -1);
}

INSTANTIATE_TEST_SUITE_P(Table, DispatchException, ::testing::Values(
    FailCase{WM_TIMER, 1, "timer;"},
    FailCase{WM_COMMAND, 100, "command;"}));

TEST(DispatchExceptionInPaint, IsSwallowed)
{
    CFailingWnd wnd;
    wnd.CreateTop("Malen", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // Lets the first paint, which also throws, happen before the script and the log are set up.
    AfxPumpMessages();    // shown and exposed
    CTestScript script;   // no message box expected
    wnd.m_strLog.clear();
    wnd.Invalidate();
    // UpdateWindow delivers the paint directly, so no pump is needed before checking.
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.m_strLog, "paint;");
    EXPECT_TRUE(script.Seen().empty());
}

} // namespace
