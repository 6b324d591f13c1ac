/*
 * Drives the program's record form for the tests. SetUp fixes the clock, Start runs the
 * application's start-up and finds its frame and view, and the helpers click, send commands to and
 * read the view's controls. Start must run before any helper, because each helper dereferences
 * m_pView.
 */
#include "OrvadaFormFixture.h"

#include "platform/test/afxtestinput.h"
#include "platform/test/afxtestloop.h"

#include <cstdlib>

using namespace orvada;

void OrvadaFormTest::SetUp()
{
    AfxUseManualClock(1772438400);
}

void OrvadaFormTest::TearDown()
{
    if (m_app.m_pMainWnd)
        m_app.m_pMainWnd->DestroyWindow();
    // Pumping lets the destruction messages be handled; the pending quit is then cleared so it
    // does not carry into the next test.
    AfxTestPumpMessages();
    AfxTestResetQuit();
    AfxUseRealClock();
}

void OrvadaFormTest::Start()
{
    ASSERT_TRUE(m_app.InitInstance());
    // What the message loop would do first: the maximised frame gets its size, the view with it.
    AfxTestPumpMessages();
    m_pFrame = dynamic_cast<CFrameWnd*>(m_app.m_pMainWnd);
    ASSERT_NE(m_pFrame, nullptr);
    m_pView = dynamic_cast<COrvadaView*>(m_pFrame->GetActiveView());
    ASSERT_NE(m_pView, nullptr);
}

void OrvadaFormTest::Click(int nID)
{
    AfxTestClick(m_pView, nID);
}

void OrvadaFormTest::Command(int nID)
{
    // The control's window handle goes in lParam, as a real button notification would carry it.
    m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), LPARAM(m_pView->GetDlgItem(nID)->GetSafeHwnd()));
}

CString OrvadaFormTest::Text(int nID) const
{
    CString text;
    m_pView->GetDlgItemText(nID, text);
    return text;
}

BOOL OrvadaFormTest::Enabled(int nID) const
{
    return m_pView->GetDlgItem(nID)->IsWindowEnabled();
}

std::string OrvadaFormTest::Navigation() const
{
    std::string states;
    for (int nID : {IDC_FIRST_RECORD, IDC_NEXT_RECORD, IDC_PREV_RECORD, IDC_LAST_RECORD})
        states += Enabled(nID) ? "1" : "0";
    return states;
}
