/*
 * Describes the probe dialog as an in-memory template and connects its controls to CProbeDlg's
 * data exchange and notification handlers. RegisterProbeTemplate hands the template to the
 * framework under IDD_PROBE, the id that CProbeDlg's constructor passes to CDialog. Each
 * notification the map routes is appended to m_notifications as MAKELONG(id, code), in arrival
 * order, and tests count entries afterwards with CountOf. DoDataExchange moves the six control
 * values between the controls and the members, in either direction.
 */
#include "DialogTestSupport.h"

namespace {
// Null-terminated list of the combo box's entries. The box is CBS_SORT, so the control may list
// them in a different order.
const char* const kUnits[] = {"m", "Stück", "Ster", "kg", "m²", "Liter", "ml", nullptr};

// Items are listed in tab order. WS_GROUP on IDC_RADIO1 opens the radio group and WS_GROUP on
// IDC_COUNT closes it, so DDX_Radio at IDC_RADIO1 sees exactly the two buttons.
const AFX_DLGITEMTEMPLATE kProbeItems[] = {
    {AfxControlClass::Edit, IDC_NAME, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 7, 7, 60, 14},
    {AfxControlClass::Edit, IDC_NOTE, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, 0, 7, 25, 150, 23},
    {AfxControlClass::ComboBox, IDC_UNIT, "", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN | CBS_SORT, 0, 7, 52, 41, 80, 0, kUnits},
    {AfxControlClass::Button, IDC_CHECK, "Prüfen", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 60, 52, 50, 10},
    {AfxControlClass::Button, IDC_RADIO1, "Eins", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 7, 70, 40, 10},
    {AfxControlClass::Button, IDC_RADIO2, "Zwei", WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 50, 70, 40, 10},
    {AfxControlClass::Edit, IDC_COUNT, "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, 0, 7, 85, 40, 14},
    {AfxControlClass::Static, UINT(IDC_STATIC), "Anzahl:", WS_VISIBLE | SS_LEFT, 0, 50, 87, 40, 8},
    {AfxControlClass::Button, IDC_APPLY, "Übernehmen", WS_VISIBLE | WS_TABSTOP, 0, 7, 105, 50, 14},
    {AfxControlClass::Button, IDOK, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 60, 105, 50, 14},
    {AfxControlClass::Button, IDCANCEL, "Abbrechen", WS_VISIBLE | WS_TABSTOP, 0, 113, 105, 50, 14},
};

// One template, whose item count comes from std::size, so adding a row to kProbeItems needs no
// other change.
const AFX_DLGTEMPLATE kProbeTemplate[] = {
    {IDD_PROBE, "Probe", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0, 0, 0, 170, 126, 8, 0, FALSE,
     "MS Shell Dlg", kProbeItems, std::size(kProbeItems)},
};
} // namespace

void RegisterProbeTemplate()
{
    AfxRegisterDialogTemplates(kProbeTemplate, std::size(kProbeTemplate));
}

BEGIN_MESSAGE_MAP(CProbeDlg, CDialog)
    ON_EN_CHANGE(IDC_NAME, &CProbeDlg::OnNameChange)
    ON_EN_CHANGE(IDC_NOTE, &CProbeDlg::OnNoteChange)
    ON_EN_CHANGE(IDC_COUNT, &CProbeDlg::OnCountChange)
    ON_CBN_EDITCHANGE(IDC_UNIT, &CProbeDlg::OnUnitEditChange)
    ON_CBN_SELCHANGE(IDC_UNIT, &CProbeDlg::OnUnitSelChange)
    ON_BN_CLICKED(IDC_CHECK, &CProbeDlg::OnCheckClicked)
    ON_BN_CLICKED(IDC_APPLY, &CProbeDlg::OnApply)
END_MESSAGE_MAP()

void CProbeDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_NOTE, m_strNote);
    DDX_CBString(pDX, IDC_UNIT, m_strUnit);
    DDX_Check(pDX, IDC_CHECK, m_nCheck);
    // m_nRadio is the index within the group that starts at IDC_RADIO1: 0 for "Eins" and 1 for
    // "Zwei".
    DDX_Radio(pDX, IDC_RADIO1, m_nRadio);
    DDX_Text(pDX, IDC_COUNT, m_nCount);
}

BOOL CProbeDlg::OnInitDialog()
{
    // Counted before the base call, so a test also sees the call when initialization ends the
    // dialog.
    ++m_nInitCalls;
    CDialog::OnInitDialog();
    // Lets a test end the modal loop from inside initialization, with IDCANCEL as the result.
    if (m_bEndInInit)
        EndDialog(IDCANCEL);
    return TRUE;
}

void CProbeDlg::OnUnitSelChange()
{
    Record(IDC_UNIT, CBN_SELCHANGE);
    // Captures the edit text at the moment the selection change arrives, after the notification
    // has been recorded.
    GetDlgItemText(IDC_UNIT, m_strUnitTextAtSelChange);
}

int CProbeDlg::CountOf(int nID, UINT nCode) const
{
    // Matches id and code together. For example, CountOf(IDC_UNIT, CBN_SELCHANGE) counts only
    // entries equal to MAKELONG(1003, CBN_SELCHANGE), not IDC_UNIT's CBN_EDITCHANGE entries.
    return int(std::count(m_notifications.begin(), m_notifications.end(), UINT(MAKELONG(nID, nCode))));
}
