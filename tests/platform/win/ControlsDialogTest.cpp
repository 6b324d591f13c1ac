/*
 * Runs one action on the open controls dialog, then ends the dialog with nEnd unless the action
 * already closed it.
 */
#include "ControlsTestSupport.h"

#include "platform/test/afxtestinput.h"

void ControlsDialogTest::Run(const std::function<void(CControlsDlg&)>& act, int nEnd)
{
    script.Dialog(IDD_CONTROLS, [&act, nEnd](CDialog& d) {
        act(static_cast<CControlsDlg&>(d));
        if (!d.m_hWnd)
            return;
        if (nEnd == IDOK)
            AfxTestClick(&d, IDOK);
        else
            d.EndDialog(nEnd);
    });
    dlg.DoModal();
}
