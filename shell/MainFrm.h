// CMainFrame: the main window with its tool bar; no status bar is ever created.
#pragma once

#include "platform/afx.h"

namespace zentavo {

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
protected:
    CMainFrame() = default;

public:
    ~CMainFrame() override = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CToolBar m_wndToolBar;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};

}  // namespace zentavo
