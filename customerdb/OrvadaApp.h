// The application object of Orvada.
#pragma once

#include "platform/afx.h"

namespace orvada {

class COrvadaApp : public CWinApp {
public:
    COrvadaApp();
    BOOL InitApplication() override;
    BOOL InitInstance() override;

    afx_msg void OnAppAbout();

protected:
    DECLARE_MESSAGE_MAP()
};

}  // namespace orvada
