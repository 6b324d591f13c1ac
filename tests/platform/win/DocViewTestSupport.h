// A small document/view program for the window layer's tests: commands handled at each stage
// of the route, a caption style chosen per test, resources registered once.
#pragma once

#include "WndTestSupport.h"

#include <string>

enum : UINT {
    IDR_TESTFRAME = 210,
    ID_TEST_VIEWCMD = 32800,
    ID_TEST_DOCCMD = 32801,
    ID_TEST_FRAMECMD = 32802,
    ID_TEST_APPCMD = 32803,
    ID_TEST_NOHANDLER = 32804,
    ID_TEST_DISABLED = 32805,
    ID_TEST_CHECKED = 32806,
};

// Who ran, in order, across the objects of one test.
std::string& TestLog();

enum class FrameStyle { BaseStyle, StyleAfterBase, NoAddToTitle };
extern FrameStyle g_frameStyle;

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    BOOL OnNewDocument() override;
protected:
    void OnDocCmd() { TestLog() += "doc;"; }
    void OnViewCmdInDoc() { TestLog() += "doc-view-cmd;"; }
    DECLARE_MESSAGE_MAP()
};

class CTestFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CTestFrame)
public:
    CToolBar m_wndToolBar;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy() { TestLog() += "frame-destroy;"; CFrameWnd::OnDestroy(); }
    void OnFrameCmd() { TestLog() += "frame;"; }
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnDisabled() { TestLog() += "disabled-ran;"; }
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    void OnChecked() {}
    DECLARE_MESSAGE_MAP()
};

class CTestView : public CScrollView {
    DECLARE_DYNCREATE(CTestView)
public:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override { TestLog() += "initial-update;"; }
protected:
    afx_msg void OnDestroy() { TestLog() += "view-destroy;"; CScrollView::OnDestroy(); }
    void OnViewCmd() { TestLog() += "view;"; }
    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("Testprogramm") {}
    BOOL InitInstance() override;
    int ExitInstance() override { TestLog() += "exit-instance;"; return CWinApp::ExitInstance(); }
protected:
    void OnAppCmd() { TestLog() += "app;"; }
    DECLARE_MESSAGE_MAP()
};

// Registers the test program's strings, menu, accelerators and tool bar.
void RegisterTestResources();

// Ends a program a test started: the main window destroyed, what that posted delivered, the quit forgotten.
void EndTestProgram(CWinApp& app);
