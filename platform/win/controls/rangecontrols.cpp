/*
 * Thin wrappers that send the progress-bar and up-down messages to the control's widget through
 * AfxControlMessage and turn the answers into ints; none of them reads or changes any value
 * itself.
 */
#include "platform/win/controls/progress.h"
#include "platform/win/controls/spinbutton.h"

#include "platform/win/afxctlbridge_p.h"

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

void CProgressCtrl::SetRange(short nLower, short nUpper) { AfxControlMessage(this, PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper)); }
int CProgressCtrl::SetPos(int nPos) { return int(AfxControlMessage(this, PBM_SETPOS, WPARAM(nPos))); }
int CProgressCtrl::GetPos() const { return int(AfxControlMessage(this, PBM_GETPOS)); }
int CProgressCtrl::OffsetPos(int nPos) { return int(AfxControlMessage(this, PBM_DELTAPOS, WPARAM(nPos))); }
int CProgressCtrl::SetStep(int nStep) { return int(AfxControlMessage(this, PBM_SETSTEP, WPARAM(nStep))); }
int CProgressCtrl::StepIt() { return int(AfxControlMessage(this, PBM_STEPIT)); }

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range{};
    AfxControlMessage(this, PBM_GETRANGE, 0, (LPARAM)&range);
    nLower = range.iLow;
    nUpper = range.iHigh;
}

// The upper end goes in the low word and the lower end in the high word, the order UDM_SETRANGE
// unpacks.
void CSpinButtonCtrl::SetRange(short nLower, short nUpper) { AfxControlMessage(this, UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower)); }
// Only the low word of the answer holds the old position; casting through short sign-extends it,
// so an old -5 comes back as -5.
int CSpinButtonCtrl::SetPos(int nPos) { return int(short(LOWORD(AfxControlMessage(this, UDM_SETPOS, 0, MAKELPARAM(nPos, 0))))); }
int CSpinButtonCtrl::GetPos() const { return int(AfxControlMessage(this, UDM_GETPOS)); }
int CSpinButtonCtrl::GetPos32(BOOL* lpbError) const { return int(AfxControlMessage(this, UDM_GETPOS32, 0, (LPARAM)lpbError)); }

void CSpinButtonCtrl::GetRange(int& nLower, int& nUpper) const
{
    AfxControlMessage(this, UDM_GETRANGE32, (WPARAM)&nLower, (LPARAM)&nUpper);
}
