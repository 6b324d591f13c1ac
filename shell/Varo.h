// CVaroApp: the application object of Zentavo.
#pragma once

#include "platform/afx.h"

namespace zentavo {

class CVaroApp : public CWinApp {
public:
    CVaroApp();
    ~CVaroApp() override = default;
    BOOL InitApplication() override;
    BOOL InitInstance() override;
    int ExitInstance() override;

    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()
};

extern CVaroApp theApp;

}  // namespace zentavo
