// The about box, template 100.
#pragma once

#include "platform/afx.h"

namespace orvada {

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};

}  // namespace orvada
