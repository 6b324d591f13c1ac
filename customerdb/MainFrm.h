// The main frame: a fixed caption, a system menu and a sizing border, nothing else.
#pragma once

#include "platform/afx.h"

namespace orvada {

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    CMainFrame() = default;
};

}  // namespace orvada
