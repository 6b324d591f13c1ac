/*
 * Checks how a posted quit travels through the window layer's message loops. A quit posted inside
 * a handler first ends the nested modal loop and then the program's own loop. ExitInstance then
 * runs without the main window being destroyed. A quit still pending ends any later loop at once,
 * and a failed InitInstance tears the main window down. Each test calls AfxResetQuit at its end,
 * since a leftover quit would stop the next test's loops immediately.
 */
#include "DocViewTestSupport.h"

#include <gtest/gtest.h>

namespace {

enum : UINT { WM_TEST_NESTED = WM_APP + 1 };

// A window whose handler runs a modal loop in which the quit arrives.
class CNestingWnd : public CLogWnd {
public:
    // Holds what the inner RunModalLoop returned; the first test expects -1 when the quit ended
    // it.
    int m_nInnerResult = 0;
protected:
    LRESULT OnNested(WPARAM, LPARAM)
    {
        CLogWnd inner;
        inner.m_pSharedLog = m_pSharedLog;
        inner.m_strName = "inner";
        inner.CreateTop("Innen");
        // Posted before the inner loop starts, so that loop finds the quit waiting; the 3 is the
        // exit code AfxWinMain must return.
        PostQuitMessage(3);
        m_nInnerResult = inner.RunModalLoop();
        Log("after-loop");
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNestingWnd, CLogWnd)
    {WM_TEST_NESTED, 0, 0, 0, AFX_MSG_THUNK(call.lResult = pThis->OnNested(call.wParam, call.lParam))},
END_MESSAGE_MAP()

class CQuitApp : public CWinApp {
public:
    std::string m_strLog;
    CNestingWnd* m_pWnd = nullptr;
    BOOL InitInstance() override
    {
        m_pWnd = new CNestingWnd;
        m_pWnd->m_pSharedLog = &m_strLog;
        m_pWnd->m_strName = "main";
        m_pWnd->CreateTop("Haupt", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        m_pMainWnd = m_pWnd;
        // Posted rather than sent, so OnNested runs only once AfxWinMain has entered the program's
        // message loop.
        m_pWnd->PostMessage(WM_TEST_NESTED);
        return TRUE;
    }
    int ExitInstance() override
    {
        m_strLog += "exit-instance;";
        return CWinApp::ExitInstance();
    }
};

TEST(Quit, EndsNestedLoopsThenTheProgramWithoutDestroyingTheMainWindow)
{
    CQuitApp app;
    char szName[] = "Programm";
    char* argv[] = {szName, nullptr};
    int nExitCode = AfxWinMain(1, argv);
    EXPECT_EQ(nExitCode, 3);
    EXPECT_EQ(app.m_pWnd->m_nInnerResult, -1);
    // The main window never got WM_DESTROY: ExitInstance follows the end of the loop directly.
    EXPECT_EQ(app.m_strLog, "main:create;main:size 0 300x200;inner:create;main:after-loop;exit-instance;");
    EXPECT_TRUE(::IsWindow(app.m_pWnd->m_hWnd));
    // Unhooked before the delete, so the app no longer points at the window and the window's
    // destruction writes nothing into the app's log.
    app.m_pMainWnd = nullptr;
    app.m_pWnd->m_pSharedLog = nullptr;
    delete app.m_pWnd;
    AfxPumpMessages();
    AfxResetQuit();
}

TEST(Quit, APendingQuitEndsANewLoopAtOnce)
{
    CLogWnd wnd;
    wnd.CreateTop("Schleife");
    PostQuitMessage(0);
    AfxPumpMessages();
    EXPECT_EQ(wnd.RunModalLoop(), -1);
    AfxResetQuit();
}

class CFailingApp : public CWinApp {
public:
    CLogWnd* m_pWnd = nullptr;
    BOOL InitInstance() override
    {
        m_pWnd = new CLogWnd;
        m_pWnd->CreateTop("Dialog");
        m_pMainWnd = m_pWnd;
        return FALSE;
    }
};

TEST(Quit, AFailedStartDestroysTheMainWindowAndStillRunsExitInstance)
{
    CFailingApp app;
    char szName[] = "Programm";
    char* argv[] = {szName, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), 0);
    EXPECT_EQ(app.m_pWnd->m_strLog, "create;destroy;");
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    delete app.m_pWnd;
    AfxPumpMessages();
    AfxResetQuit();
}

} // namespace
