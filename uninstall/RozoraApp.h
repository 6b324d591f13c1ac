// The application object of Rozora, the clean-up step of uninstalling.
#pragma once

#include "platform/afx.h"

namespace rozora {

class CRozoraApp : public CWinApp {
public:
    CRozoraApp();
    ~CRozoraApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};

}  // namespace rozora
