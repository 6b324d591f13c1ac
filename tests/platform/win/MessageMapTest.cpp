/*
 * Tests how OnCmdMsg routes a command or notification through the message maps of a two-level
 * class chain. Each case builds a fresh CDerivedTarget, sends one id and code, and compares the
 * return value and the handler log with the expected ones. The cases expect id 101, which both
 * maps bind, to reach the derived handler, and id 100, which only the base binds, to reach the
 * base handler. WM_NOTIFY routes carry an AFX_NOTIFY as the extra argument. A handler-info
 * argument makes the lookup report a target without running the handler.
 */
#include "platform/afx.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each handler appends a tag to m_strLog, so a test reads which handlers ran, and in what order,
// from one string.
class CBaseTarget : public CCmdTarget {
public:
    std::string m_strLog;
protected:
    void OnBaseCommand() { m_strLog += "base;"; }
    void OnOverridden() { m_strLog += "base-overridden;"; }
    void OnUpdateBase(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
    ON_COMMAND(100, &CBaseTarget::OnBaseCommand)
    ON_COMMAND(101, &CBaseTarget::OnOverridden)
    ON_UPDATE_COMMAND_UI(100, &CBaseTarget::OnUpdateBase)
END_MESSAGE_MAP()

class CDerivedTarget : public CBaseTarget {
protected:
    // This hides the base's OnOverridden, and the derived map binds 101 to it again, so case 101
    // expects "derived;" and not "base-overridden;".
    void OnOverridden() { m_strLog += "derived;"; }
    void OnClicked() { m_strLog += "clicked;"; }
    void OnChanged() { m_strLog += "changed;"; }
    // Writing 5 through pResult lets the test check that the result pointer in AFX_NOTIFY reaches
    // the handler and comes back to the caller.
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult)
    {
        m_strLog += "nmclick " + std::to_string(pNMHDR->idFrom) + ";";
        *pResult = 5;
    }
    void OnDateChange(NMHDR*, LRESULT*) { m_strLog += "date;"; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
    ON_COMMAND(101, &CDerivedTarget::OnOverridden)
    ON_BN_CLICKED(1001, &CDerivedTarget::OnClicked)
    ON_EN_CHANGE(1002, &CDerivedTarget::OnChanged)
    ON_NOTIFY(NM_CLICK, 1003, &CDerivedTarget::OnListClick)
    ON_NOTIFY(DTN_DATETIMECHANGE, 1004, &CDerivedTarget::OnDateChange)
END_MESSAGE_MAP()

struct MessageRouteCase {
    UINT nID;
    // The second argument of OnCmdMsg: CN_COMMAND for a plain command, a control notification
    // code, or a packed WM_NOTIFY code.
    int nCode;
    BOOL bHandled;
    const char* log;
};

class MessageMapRoute : public ::testing::TestWithParam<MessageRouteCase> {};

TEST_P(MessageMapRoute, FindsTheNearestHandler)
{
    CDerivedTarget target;
    const MessageRouteCase& c = GetParam();
    EXPECT_EQ(target.OnCmdMsg(c.nID, c.nCode, nullptr, nullptr), c.bHandled);
    EXPECT_EQ(target.m_strLog, c.log);
}

INSTANTIATE_TEST_SUITE_P(Table, MessageMapRoute, ::testing::Values(
    MessageRouteCase{100, CN_COMMAND, TRUE, "base;"},
    MessageRouteCase{101, CN_COMMAND, TRUE, "derived;"},
    MessageRouteCase{102, CN_COMMAND, FALSE, ""},
    MessageRouteCase{1001, BN_CLICKED, TRUE, "clicked;"},
    MessageRouteCase{1002, EN_CHANGE, TRUE, "changed;"},
    MessageRouteCase{1002, EN_SETFOCUS, FALSE, ""},
    MessageRouteCase{1001, EN_CHANGE, FALSE, ""}));

TEST(MessageMap, NotificationsCarryTheirHeaderAndResult)
{
    CDerivedTarget target;
    // The fields are hwndFrom, idFrom and code; the handler logs idFrom.
    NMHDR hdr{nullptr, 1003, NM_CLICK};
    LRESULT lResult = 0;
    AFX_NOTIFY notify{&lResult, &hdr};
    // MAKELONG puts the notify code in the low word and WM_NOTIFY in the high word.
    EXPECT_TRUE(target.OnCmdMsg(1003, MAKELONG(NM_CLICK, WM_NOTIFY), &notify, nullptr));
    EXPECT_EQ(target.m_strLog, "nmclick 1003;");
    EXPECT_EQ(lResult, 5);

    // notify still points at hdr, so the next call sees the new header.
    hdr = NMHDR{nullptr, 1004, DTN_DATETIMECHANGE};
    EXPECT_TRUE(target.OnCmdMsg(1004, MAKELONG(DTN_DATETIMECHANGE, WM_NOTIFY), &notify, nullptr));
    // Id 1004 is bound only for DTN_DATETIMECHANGE, so NM_CLICK on it finds no entry, returns
    // FALSE and adds nothing to the log.
    EXPECT_FALSE(target.OnCmdMsg(1004, MAKELONG(NM_CLICK, WM_NOTIFY), &notify, nullptr));
    EXPECT_EQ(target.m_strLog, "nmclick 1003;date;");
}

TEST(MessageMap, HandlerInfoOnlyReportsTheHandler)
{
    CDerivedTarget target;
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    // With info given, the lookup fills in pTarget and returns TRUE, but the log stays empty
    // because OnOverridden is not called.
    EXPECT_TRUE(target.OnCmdMsg(101, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    EXPECT_EQ(target.m_strLog, "");
}

} // namespace
