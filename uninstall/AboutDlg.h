// The about box, template 100.
#pragma once

#include "platform/afx.h"

namespace rozora {

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;

protected:
    DECLARE_MESSAGE_MAP()
};

}  // namespace rozora
