// The application object of Orvada.
#pragma once

#include "platform/afx.h"
#include "suite/SingleInstance.h"

namespace orvada {

class COrvadaApp : public CWinApp {
public:
    COrvadaApp();
    BOOL InitApplication() override;
    BOOL InitInstance() override;
    // The single-instance guard, taken at the first call, before anything is laid out or rolled
    // forward; the view's first step tells its outcome (strMessage for a guard that cannot be had).
    InstanceGuard SingleInstanceGuard(CString& strMessage);

    afx_msg void OnAppAbout();

protected:
    DECLARE_MESSAGE_MAP()

private:
    StartGuard m_guard;
};

}  // namespace orvada
