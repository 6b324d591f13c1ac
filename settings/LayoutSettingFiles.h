// The settings files of "Layout Rechnung ändern": each on/off option and text of the dialog with
// the program's global that holds it, in the order the view reads them and the dialog's OK writes them.
#pragma once

#include "settings/AdresseSaegewerkDlg.h"
#include "suite/SuiteFiles.h"

#include <span>

namespace zentavo {

struct LayoutOnOffSetting {
    SuiteFile file;
    CString* pValue;   // "Ein" or "Aus"
    BOOL CAdresseSaegewerkDlg::*pMember;
};

struct LayoutTextSetting {
    SuiteFile file;
    CString* pValue;
    CString CAdresseSaegewerkDlg::*pMember;
};

std::span<const LayoutOnOffSetting> LayoutOnOffSettings();
// The letterhead, then the bank, then the tax identifiers.
std::span<const LayoutTextSetting> LayoutTextSettings();

}  // namespace zentavo
