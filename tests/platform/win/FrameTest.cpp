/*
 * Exercises the document, frame and view that CTestApp builds at start. The tests cover how
 * WM_COMMAND travels from view to document to frame to application, and how menus, accelerators
 * and the tool bar ask update handlers for their state. They also cover how closing and captions
 * behave. Each FrameTest case starts a fresh program in SetUp and ends it in TearDown. Handlers
 * report what ran by appending tokens to the shared TestLog string, which each test clears just
 * before the step it checks. The menu bar and tool bar are also read through their Qt widgets, to
 * see that text, enabled state and drawing follow the Win32 model.
 */
#include "DocViewTestSupport.h"
#include "platform/win/menuimpl_p.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace {

// One program start per test: the application object, its template, the document, frame and view.
class FrameTest : public ::testing::Test {
protected:
    // Resources must be registered before InitInstance loads them, and the log is cleared first so
    // that it holds only what start-up writes.
    void SetUp() override
    {
        RegisterTestResources();
        TestLog().clear();
        ASSERT_TRUE(m_app.InitInstance());
        // dynamic_cast gives null if the main window is not the test frame, and the assertion then
        // stops the test.
        m_pFrame = dynamic_cast<CTestFrame*>(m_app.m_pMainWnd);
        ASSERT_NE(m_pFrame, nullptr);
    }
    void TearDown() override
    {
        EndTestProgram(m_app);
    }
    CString Caption()
    {
        CString text;
        m_pFrame->GetWindowText(text);
        return text;
    }
    // Sends WM_COMMAND synchronously, with notification code 0 and no control handle as a menu
    // choice does, and returns the handler's result.
    BOOL Command(UINT nID) { return BOOL(m_pFrame->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0)); }
    CMenu* FilePopup() { return m_pFrame->GetMenu()->GetSubMenu(0); }
    // MF_BYCOMMAND finds the item by command ID through the popups, so callers need not know which
    // popup holds it.
    UINT MenuState(UINT nID) { return m_pFrame->GetMenu()->GetMenuState(nID, MF_BYCOMMAND); }

    CTestApp m_app;
    CTestFrame* m_pFrame = nullptr;
};

TEST_F(FrameTest, PlainStartMakesDocumentFrameAndViewAndUpdatesBeforeShowing)
{
    EXPECT_EQ(TestLog(), "initial-update;");
    EXPECT_TRUE(m_pFrame->IsWindowVisible());
    CView* pView = m_pFrame->GetActiveView();
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->IsKindOf(RUNTIME_CLASS(CTestView)));
    EXPECT_TRUE(pView->GetDocument()->IsKindOf(RUNTIME_CLASS(CTestDoc)));
    EXPECT_EQ(pView->GetParentFrame(), m_pFrame);
}

// Compares the pointers taken before ID_FILE_NEW with those after it: a single-document program
// keeps its frame, view and document and only runs initial update again.
TEST_F(FrameTest, NewDocumentReusesDocumentFrameAndView)
{
    CView* pView = m_pFrame->GetActiveView();
    CDocument* pDoc = pView->GetDocument();
    TestLog().clear();
    Command(ID_FILE_NEW);
    EXPECT_EQ(TestLog(), "initial-update;");
    EXPECT_EQ(m_app.m_pMainWnd, m_pFrame);
    EXPECT_EQ(m_pFrame->GetActiveView(), pView);
    EXPECT_EQ(pView->GetDocument(), pDoc);
}

// A command ID and the log routing must leave, which is either the token of the one handler that
// should run or empty when none does.
struct FrameRouteCase {
    UINT nID;
    const char* log;
};

// Built on FrameTest, so each routing case gets a freshly started program.
class FrameRoute : public FrameTest, public ::testing::WithParamInterface<FrameRouteCase> {};

TEST_P(FrameRoute, GoesViewDocumentFrameApplication)
{
    TestLog().clear();
    Command(GetParam().nID);
    EXPECT_EQ(TestLog(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Table, FrameRoute, ::testing::Values(
    FrameRouteCase{ID_TEST_VIEWCMD, "view;"},      // the view before its document
    FrameRouteCase{ID_TEST_DOCCMD, "doc;"},
    FrameRouteCase{ID_TEST_FRAMECMD, "frame;"},
    FrameRouteCase{ID_TEST_APPCMD, "app;"},
    FrameRouteCase{ID_TEST_NOHANDLER, ""},
    FrameRouteCase{ID_TEST_DISABLED, ""}));        // dropped: its update handler disables it

// Before the popup opens, no update pass has run, so the command without a handler is still
// enabled. WM_INITMENUPOPUP with the File popup's handle then runs the update handlers for its
// items. After that pass the command without a handler is grayed, and the disabled and checked
// states come from the handlers that set them.
TEST_F(FrameTest, OpeningAMenuRunsUpdateHandlersAndDisablesCommandsWithoutHandler)
{
    EXPECT_EQ(MenuState(ID_TEST_NOHANDLER) & MF_GRAYED, 0u);
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(FilePopup()->m_hMenu), 0);
    EXPECT_EQ(MenuState(ID_TEST_VIEWCMD) & MF_GRAYED, 0u);
    EXPECT_NE(MenuState(ID_TEST_NOHANDLER) & MF_GRAYED, 0u);
    EXPECT_NE(MenuState(ID_TEST_DISABLED) & MF_GRAYED, 0u);
    EXPECT_NE(MenuState(ID_TEST_CHECKED) & MF_CHECKED, 0u);
}

TEST_F(FrameTest, MenuBarShowsMnemonicsAndAcceleratorTextsAndFollowsUpdates)
{
    QMenuBar* pBar = AfxWidgetOf(m_pFrame)->window()->findChild<QMenuBar*>();
    ASSERT_NE(pBar, nullptr);
    ASSERT_EQ(pBar->actions().size(), 2);
    EXPECT_EQ(pBar->actions()[0]->text(), "&Datei");
    QMenu* pFile = pBar->actions()[0]->menu();
    // Emitting aboutToShow runs the same update pass as opening the menu, without showing it.
    emit pFile->aboutToShow();
    QList<QAction*> items = pFile->actions();
    ASSERT_EQ(items.size(), 5);
    // The text keeps the & mnemonic, with the accelerator text after a tab.
    EXPECT_EQ(items[0]->text(), "&Ansicht-Befehl\tStrg+N");
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_TRUE(items[2]->isSeparator());
    EXPECT_FALSE(items[3]->isEnabled());
    EXPECT_TRUE(items[4]->isChecked());
    TestLog().clear();
    items[0]->trigger();
    // The command reaches the view only once messages are pumped after the trigger.
    AfxPumpMessages();
    EXPECT_EQ(TestLog(), "view;");
}

// Of the three keys only Ctrl+N leads to a handler. Ctrl+G is expected to send nothing, and a
// plain N is no accelerator, so the log ends with a single view token.
TEST_F(FrameTest, AcceleratorsSendTheirCommandUnlessItIsDisabled)
{
    QWidget* pView = AfxWidgetOf(m_pFrame->GetActiveView());
    TestLog().clear();
    QTest::keyClick(pView, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(pView, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(pView, Qt::Key_N);
    EXPECT_EQ(TestLog(), "view;");
}

// The resource's four entries include a separator at index 1, so only three QToolButtons exist and
// buttons[1] is the document command's button. OnIdle(0) runs the update pass that sets
// TBBS_DISABLED where a command has no handler.
TEST_F(FrameTest, ToolBarHasButtonsSeparatorsAndTipsAndFollowsIdleUpdates)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetButtonStyle(1), UINT(TBBS_SEPARATOR));
    QList<QToolButton*> buttons = AfxWidgetOf(&bar)->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->toolTip(), "Ansicht");
    // 23 by 22 is the button size MFC's tool bar uses for 16 by 15 images.
    EXPECT_EQ(buttons[0]->size(), QSize(23, 22));
    m_app.OnIdle(0);
    EXPECT_EQ(bar.GetButtonStyle(bar.CommandToIndex(ID_TEST_NOHANDLER)) & TBBS_DISABLED, UINT(TBBS_DISABLED));
    EXPECT_EQ(bar.GetButtonStyle(bar.CommandToIndex(ID_TEST_DOCCMD)) & TBBS_DISABLED, 0u);
    TestLog().clear();
    buttons[1]->click();
    EXPECT_EQ(TestLog(), "doc;");
}

TEST_F(FrameTest, MenusShowEverySeparatorOfTheResource)
{
    // The popup starts with a separator and holds two in a row, so that neither a leading nor a
    // doubled separator can be dropped without the counts failing.
    const UINT IDR_SEPARATORS = 212;
    static const AFX_MENU_ITEM_RESOURCE kSeparators[] = {
        {MF_POPUP | MF_END, 0, "&Datei"},
        {MF_SEPARATOR, 0, nullptr},
        {MF_STRING, ID_TEST_VIEWCMD, "&Neu"},
        {MF_SEPARATOR, 0, nullptr},
        {MF_SEPARATOR, 0, nullptr},
        {MF_STRING | MF_END, ID_TEST_DOCCMD, "&Beenden"},
    };
    AfxRegisterMenuResource(IDR_SEPARATORS, kSeparators, std::size(kSeparators));
    CMenu* pOldMenu = m_pFrame->GetMenu();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_SEPARATORS));
    m_pFrame->SetMenu(&menu);
    // The popup is looked up after SetMenu, so it belongs to the new menu and not the frame's own.
    QMenu* pPopup = AfxWidgetOf(m_pFrame)->window()->findChild<QMenuBar*>()->actions()[0]->menu();
    emit pPopup->aboutToShow();
    std::vector<int> separatorHeights;
    int itemsAbove = 0;
    for (QAction* pAction : pPopup->actions()) {
        if (pAction->isSeparator())
            separatorHeights.push_back(pPopup->actionGeometry(pAction).height());
        else if (separatorHeights.empty())
            ++itemsAbove;
    }
    // The frame's menu is put back before the checks, so a failing assertion still leaves the
    // frame with a live menu rather than the local one that dies here.
    m_pFrame->SetMenu(pOldMenu);
    EXPECT_EQ(itemsAbove, 0);
    ASSERT_EQ(separatorHeights.size(), 3u);
    for (int height : separatorHeights)
        EXPECT_GT(height, 0) << "a separator is not drawn";
}

struct SeparatorCase {
    const char* name;
    DWORD dwCtrlStyle;
    bool bEtchedLine;
};

void PrintTo(const SeparatorCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class ToolBarSeparator : public FrameTest, public ::testing::WithParamInterface<SeparatorCase> {};

// A flat bar draws an etched line between its groups of buttons; a plain bar leaves a gap.
TEST_P(ToolBarSeparator, IsDrawnAsWin32DrawsIt)
{
    CToolBar bar;
    // A second bar built from the frame's tool bar resource with the case's control style, so that
    // only the style differs between the two cases.
    ASSERT_TRUE(bar.CreateEx(m_pFrame, GetParam().dwCtrlStyle, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), 0xE820));
    ASSERT_TRUE(bar.LoadToolBar(IDR_TESTFRAME));
    // CalcFixedLayout gives the bar's height, so the grab is as tall as the buttons. Pumping lets
    // the move and layout take effect before the image is taken.
    bar.MoveWindow(0, 0, 300, bar.CalcFixedLayout(TRUE, TRUE).cy);
    AfxPumpMessages();
    QWidget* pBar = AfxWidgetOf(&bar);
    const QList<QToolButton*> buttons = pBar->findChildren<QToolButton*>();
    ASSERT_GE(buttons.size(), 2);
    const QImage image = pBar->grab().toImage();
    // The separator lies between the first and the second button (the resource's order).
    const int x = (buttons[0]->geometry().right() + buttons[1]->geometry().left()) / 2;
    const QColor middle = image.pixelColor(x, image.height() / 2);
    // A gap wider than 6 pixels shows that the separator takes room in both styles; only the flat
    // style is expected to put the grey line at its middle.
    EXPECT_GT(buttons[1]->geometry().left() - buttons[0]->geometry().right(), 6);
    EXPECT_EQ(middle == QColor(160, 160, 160), GetParam().bEtchedLine) << middle.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, ToolBarSeparator, ::testing::Values(
    SeparatorCase{"Flat", TBSTYLE_FLAT, true},
    SeparatorCase{"Plain", 0, false}),
    [](const ::testing::TestParamInfo<SeparatorCase>& info) { return std::string(info.param.name); });

// Pixel 5,5 of the first icon must come out in the palette's button colour while the black corner
// stays black, so only the strip's grey is mapped to the button face.
TEST_F(FrameTest, ToolBarShowsTheStripsGreyInTheButtonFaceColour)
{
    QList<QToolButton*> buttons = AfxWidgetOf(&m_pFrame->m_wndToolBar)->findChildren<QToolButton*>();
    ASSERT_FALSE(buttons.empty());
    QImage image = buttons[0]->icon().pixmap(QSize(16, 15)).toImage();
    EXPECT_EQ(QColor(image.pixel(5, 5)), buttons[0]->palette().color(QPalette::Button));
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(0, 0, 0));
}

// The first ID_VIEW_TOOLBAR hides the bar and the second shows it again. The View popup, submenu
// 1, is initialised after each, so its update handler sets the check mark from the bar's
// visibility.
TEST_F(FrameTest, ToolBarCommandTogglesTheBarAndItsCheckMark)
{
    CToolBar& bar = m_pFrame->m_wndToolBar;
    EXPECT_TRUE(bar.GetStyle() & WS_VISIBLE);
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE);
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_pFrame->GetMenu()->GetSubMenu(1)->m_hMenu), 1);
    EXPECT_EQ(MenuState(ID_VIEW_TOOLBAR) & MF_CHECKED, 0u);
    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(bar.GetStyle() & WS_VISIBLE);
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_pFrame->GetMenu()->GetSubMenu(1)->m_hMenu), 1);
    EXPECT_NE(MenuState(ID_VIEW_TOOLBAR) & MF_CHECKED, 0u);
}

// With Close grayed in the system menu, closing through Qt's window, SC_CLOSE and Alt+F4 are all
// refused, and the frame survives. A WM_CLOSE posted straight to the window is still obeyed: it
// destroys the frame and then the view, and clears m_pMainWnd.
TEST_F(FrameTest, GreyedCloseRefusesTheCloseBoxButNotAPostedClose)
{
    m_pFrame->GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    AfxWidgetOf(m_pFrame)->window()->close();
    m_pFrame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    QTest::keyClick(AfxWidgetOf(m_pFrame->GetActiveView()), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(m_app.m_pMainWnd, m_pFrame);
    EXPECT_EQ(TestLog().find("destroy"), std::string::npos);
    // The handle is kept so that IsWindow can be asked after the frame is gone.
    HWND hFrame = m_pFrame->m_hWnd;
    TestLog().clear();
    ::PostMessage(hFrame, WM_CLOSE, 0, 0);
    AfxPumpMessages();
    EXPECT_FALSE(::IsWindow(hFrame));
    EXPECT_EQ(TestLog(), "frame-destroy;view-destroy;");
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    EXPECT_TRUE(AfxIsQuitPending());   // the main window's end ends the program
}

struct CaptionCase {
    FrameStyle style;
    const char* caption;
};

class FrameCaption : public ::testing::TestWithParam<CaptionCase> {};

// g_frameStyle is global state read when the frame is created, so it is set before InitInstance
// and reset to StyleAfterBase afterwards for later tests. The app lives in an inner scope so that
// it is destroyed before that reset. FindWindowA checks that the caption is the window's own title
// and not only the text GetWindowText returns.
TEST_P(FrameCaption, FollowsTheTitleStyles)
{
    RegisterTestResources();
    g_frameStyle = GetParam().style;
    {
        CTestApp app;
        ASSERT_TRUE(app.InitInstance());
        CString caption;
        app.m_pMainWnd->GetWindowText(caption);
        EXPECT_STREQ(caption, GetParam().caption);
        EXPECT_EQ(::FindWindowA(NULL, GetParam().caption), app.m_pMainWnd->m_hWnd);
        app.m_pMainWnd->DestroyWindow();
        AfxPumpMessages();
        // Destroying the main window leaves a quit pending, as the close test shows; it is cleared
        // so that later tests do not inherit it.
        AfxResetQuit();
    }
    g_frameStyle = FrameStyle::StyleAfterBase;
}

// The three styles differ only in where the document title goes: before the application name,
// after it, or not at all.
INSTANTIATE_TEST_SUITE_P(Table, FrameCaption, ::testing::Values(
    CaptionCase{FrameStyle::BaseStyle, "Bereit - Zentavo"},
    CaptionCase{FrameStyle::StyleAfterBase, "Zentavo - Bereit"},
    CaptionCase{FrameStyle::NoAddToTitle, "Zentavo"}));

} // namespace
